// GlRenderer: the OpenGL 3.3 core backend. It draws every frame into its own frame buffer
// (so the window, SDL's offscreen driver and a surfaceless EGL context all work the same),
// smooths edges with a post-process edge filter (a fraction of the cost of multisampling
// on a software GL; multisampling remains as an option), and copies the result to the
// window on Present. A gradient backdrop and the far scenery (backdrop materials) are drawn
// once into a cached picture and copied in while the camera, the colours and the scenery stay. Needs a current GL context when made and when
// used; private to the layer.
#pragma once

#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/GlLutPass.h"
#include "engine/render/gl/GlShaders.h"

namespace engine::gl {

struct GlOptions {
    int samples = 0;         // multisampling of the frame (0 or 1: off)
    bool edgeFilter = true;  // the post-process edge filter (when not multisampling)
};

class GlRenderer final : public Renderer {
public:
    explicit GlRenderer(GlOptions options = {});
    ~GlRenderer() override;

    /// False when the shaders failed to build (nothing will be drawn).
    bool ok() const { return _ok; }
    bool DrawsPixels() const override { return true; }
    bool ReadPixels(Image& out) override;
    bool ReadPixels(const RenderTexture& texture, Image& out) override;
    void Finish() override { glFinish(); }
    /// Copies the last frame to the default frame buffer of `width` x `height` pixels.
    void PresentTo(int width, int height);
    /// Frame buffer size of the last frame.
    int frameWidth() const { return _frameW; }
    int frameHeight() const { return _frameH; }

protected:
    void Draw(const FramePlan& plan, const UiDrawList& ui) override;

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
        std::uint64_t revision = 0;
        std::int64_t lastUsed = 0;
    };
    struct GpuTarget {
        std::weak_ptr<RenderTexture> owner;
        GLuint fbo = 0, color = 0, depth = 0;
        int size = 0;
    };
    struct UiBatch {
        GLuint texture;
        int first, count;
        bool clip;
        int clipRect[4];
    };

    void EnsureFrame(int w, int h);
    GpuTarget* TargetFor(const std::shared_ptr<RenderTexture>& texture);
    GpuTarget* FindTarget(std::uint64_t id);
    void DrawPass(const CameraPass& pass, const LightSetup& light);
    void DrawItem(const engine::DrawItem& item, const Mat4& viewProjection);
    /// A see-through item that bends what is behind it: the part of the scene picture
    /// under it is copied, then read back a little off (kRefractFragment).
    void DrawRefracting(const engine::DrawItem& item, const Mat4& viewProjection);
    GpuMesh& Upload(const MeshData& mesh);
    void StreamDraw(const MeshData& mesh);
    void DrawUi(const UiDrawList& ui, int width, int height);
    /// The frame buffer the scene and the UI are drawn into.
    GLuint DrawTarget() const { return _msFbo ? _msFbo : _sceneFbo ? _sceneFbo : _frameFbo; }
    /// Sets the scene program and its per-pass uniforms.
    void UseSceneProgram(const CameraPass& pass, const LightSetup& light, const Mat4& viewProjection);
    /// Copies the gradient and the pass's far scenery (items with a backdrop material) into
    /// the bound frame buffer, redrawing the cached picture when what it shows changed.
    void DrawCachedBackdrop(const CameraPass& pass, const Mat4& viewProjection, const LightSetup& light);
    void DrawGradient(const Color& top, const Color& bottom);
    void ApplyEdgeFilter();
    /// Blurs the scene picture in place (see PostBlur); needs the scene's own picture.
    void BlurScene(const PostBlur& blur);
    /// Draws a speck with every program in every state the frame uses, into the frame's
    /// own buffers, so that a software GL builds its shader variants now (during the
    /// splash) rather than in the first frame of a level.
    void WarmUpShaders();
    GLuint TextureFor(const TextureRef& ref);
    void ReleaseUnused();

    // Uniforms set for every draw item, looked up once.
    struct ItemLocations {
        GLint model, normalMatrix, mode, color, topColor, specColor, emission, rimColor, gloss;
    };

    GlOptions _options;
    ItemLocations _loc{};
    bool _ok = false;
    Program _scene, _backdrop, _ui, _edgeFilter, _blur, _refract;
    GLuint _emptyVao = 0;
    GLuint _streamVao = 0, _streamVbo = 0, _streamIbo = 0;
    GLuint _uiVao = 0, _uiVbo = 0;
    GLuint _white = 0, _atlas = 0;
    std::uint64_t _atlasRevision = 0;
    // The multisampled frame and its resolved copy.
    GLuint _msFbo = 0, _msColor = 0, _msDepth = 0;
    GLuint _frameFbo = 0, _frameColor = 0, _frameDepth = 0;
    // What the edge filter reads (the scene and the UI before smoothing).
    GLuint _sceneFbo = 0, _sceneColor = 0, _sceneDepth = 0;
    // The cached gradient backdrop and the colours it was drawn with.
    GLuint _backdropFbo = 0, _backdropColor = 0, _backdropDepth = 0;
    // A copy of the scene picture that refracting items read (the parts under them).
    GLuint _behindFbo = 0, _behindColor = 0;
    GLuint _blurFbo[2] = {0, 0}, _blurColor[2] = {0, 0};
    int _blurW = 0, _blurH = 0;
    std::uint64_t _backdropKey = 0;  // what the cached backdrop shows (a hash)
    bool _backdropValid = false;
    int _frameW = 0, _frameH = 0;
    bool _haveFrame = false;
    std::map<std::uint64_t, GpuMesh> _meshes;
    std::map<std::uint64_t, GpuTarget> _targets;
    std::map<std::string, GLuint> _textures;
    std::int64_t _frame = 0;
    std::vector<float> _uiVertices;
    std::vector<UiBatch> _uiBatches;
    std::unique_ptr<LutPass> _lutPass;  // made when a frame first asks for a colour grade
};

}  // namespace engine::gl
