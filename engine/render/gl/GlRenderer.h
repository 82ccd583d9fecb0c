// GlRenderer: the OpenGL 3.3 core backend. It draws every frame into its own
// multisampled frame buffer (so the window, SDL's offscreen driver and a surfaceless EGL
// context all work the same), resolves it for read-back, and copies it to the window on
// Present. Needs a current GL context when made and when used; private to the layer.
#pragma once

#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/GlShaders.h"

namespace engine::gl {

struct GlOptions {
    int samples = 4;  // multisampling of the frame (0 or 1: off)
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
    GpuMesh& Upload(const MeshData& mesh);
    void StreamDraw(const MeshData& mesh);
    void DrawUi(const UiDrawList& ui, int width, int height);
    GLuint TextureFor(const TextureRef& ref);
    void ReleaseUnused();

    // Uniforms set for every draw item, looked up once.
    struct ItemLocations {
        GLint model, normalMatrix, mode, color, topColor, specColor, emission, rimColor, gloss;
    };

    GlOptions _options;
    ItemLocations _loc{};
    bool _ok = false;
    Program _scene, _backdrop, _ui;
    GLuint _emptyVao = 0;
    GLuint _streamVao = 0, _streamVbo = 0, _streamIbo = 0;
    GLuint _uiVao = 0, _uiVbo = 0;
    GLuint _white = 0, _atlas = 0;
    std::uint64_t _atlasRevision = 0;
    // The multisampled frame and its resolved copy.
    GLuint _msFbo = 0, _msColor = 0, _msDepth = 0;
    GLuint _frameFbo = 0, _frameColor = 0, _frameDepth = 0;
    int _frameW = 0, _frameH = 0;
    bool _haveFrame = false;
    std::map<std::uint64_t, GpuMesh> _meshes;
    std::map<std::uint64_t, GpuTarget> _targets;
    std::map<std::string, GLuint> _textures;
    std::int64_t _frame = 0;
    std::vector<float> _uiVertices;
    std::vector<UiBatch> _uiBatches;
};

}  // namespace engine::gl
