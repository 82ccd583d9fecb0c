// GlRenderer, 3D part: frame buffers, render textures, the mesh cache and the camera
// passes. The 2D list is drawn by GlUi.cpp.
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"

namespace engine::gl {

namespace {
// Describes Vertex to the bound vertex array as attributes 0 to 3. Each pointer call records the
// buffer bound to GL_ARRAY_BUFFER at that moment, so the caller must bind the vertex array and its
// vertex buffer first. The attribute numbers must agree with the inputs of the scene and
// refraction shaders.
void SetupVertexLayout() {
    const GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
}

void SetColor(GLint location, const Color& c) {
    glUniform4f(location, c.r, c.g, c.b, c.a);
}

// A framebuffer with one colour texture of w x h, read back filtered and clamped at its edges.
void MakeColorTarget(GLuint& fbo, GLuint& color, int w, int h) {
    // Overwrites both names without deleting what they held, so the caller must have released the
    // old objects. The new framebuffer stays bound, which is what lets AttachDepth follow
    // directly.
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
}

// A 24-bit depth buffer of w x h attached to the bound framebuffer.
void AttachDepth(GLuint& depth, int w, int h) {
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}
}  // namespace

// Makes everything that does not depend on the frame size; EnsureFrame makes the rest on the first
// Draw. A GL context must be current.
GlRenderer::GlRenderer(GlOptions options) : _options(options) {
    // The chain stops at the first program that fails. With _ok false, Draw and WarmUpShaders
    // return early.
    _ok = _scene.Build("scene", kSceneVertex, kSceneFragment) &&
          _backdrop.Build("backdrop", kBackdropVertex, kBackdropFragment) &&
          _ui.Build("ui", kUiVertex, kUiFragment) &&
          _edgeFilter.Build("edge filter", kBackdropVertex, kEdgeFilterFragment) &&
          _blur.Build("blur", kBackdropVertex, kBlurFragment) &&
          _refract.Build("refraction", kSceneVertex, kRefractFragment);
    if (!_ok) Log::Error("the GL renderer could not build its shaders: frames stay empty");
    // These uniforms change with each item, so their locations are looked up once here instead of
    // by name in DrawItem. The order must match the fields of _loc.
    _loc = {_scene.Uniform("u_model"),    _scene.Uniform("u_normalMatrix"), _scene.Uniform("u_mode"),
            _scene.Uniform("u_color"),    _scene.Uniform("u_topColor"),     _scene.Uniform("u_specColor"),
            _scene.Uniform("u_emission"), _scene.Uniform("u_rimColor"),     _scene.Uniform("u_gloss")};

    // The core profile refuses to draw without a vertex array, even when no attribute is read. The
    // screen-filling passes bind this empty one.
    glGenVertexArrays(1, &_emptyVao);
    glGenVertexArrays(1, &_streamVao);
    glGenBuffers(1, &_streamVbo);
    glGenBuffers(1, &_streamIbo);
    // The vertex array remembers the index buffer and the attribute pointers, so StreamDraw later
    // binds only it and the vertex buffer it uploads to.
    glBindVertexArray(_streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, _streamVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _streamIbo);
    SetupVertexLayout();

    glGenVertexArrays(1, &_uiVao);
    glGenBuffers(1, &_uiVbo);
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    // One UI vertex is 20 floats, the sum of the seven sizes below. The running offset puts
    // attribute 3 at float 6, byte 24, and attribute 6 at float 16, byte 64. The UI shader's
    // inputs and the code that fills _uiVbo must keep this layout.
    const GLsizei stride = 20 * sizeof(float);
    const int sizes[7] = {2, 2, 2, 4, 2, 4, 4};
    int offset = 0;
    for (GLuint i = 0; i < 7; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(std::size_t(offset) * sizeof(float)));
        offset += sizes[i];
    }
    // Unbound so that later index buffer bindings do not change the UI's vertex array.
    glBindVertexArray(0);

    // A single opaque white texel: multiplying by it changes nothing. WarmUpShaders also binds it
    // as the picture the refraction reads.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Only the filter and edge rules are set here; the texture has no storage yet.
    glGenTextures(1, &_atlas);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Needs the GL context to be current still. The delete calls ignore the name 0, so buffers that
// were never made need no test. The counts passed must match the lengths of the arrays.
GlRenderer::~GlRenderer() {
    for (auto& [id, m] : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : _targets) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
    for (auto& [path, tex] : _textures)
        if (tex) glDeleteTextures(1, &tex);
    GLuint textures[] = {_white, _atlas, _frameColor, _sceneColor, _backdropColor, _behindColor};
    glDeleteTextures(6, textures);
    GLuint renderbuffers[] = {_msColor, _msDepth, _frameDepth, _sceneDepth, _backdropDepth};
    glDeleteRenderbuffers(5, renderbuffers);
    GLuint fbos[] = {_msFbo, _frameFbo, _sceneFbo, _backdropFbo, _behindFbo};
    glDeleteFramebuffers(5, fbos);
    glDeleteTextures(2, _blurColor);
    glDeleteFramebuffers(2, _blurFbo);
    GLuint buffers[] = {_streamVbo, _streamIbo, _uiVbo};
    glDeleteBuffers(3, buffers);
    GLuint vaos[] = {_emptyVao, _streamVao, _uiVao};
    glDeleteVertexArrays(3, vaos);
}

// ---- Frame buffers ----------------------------------------------------------------------

void GlRenderer::EnsureFrame(int w, int h) {
    // Rebuilds all buffers of frame size when the size changes or none exist yet; otherwise it
    // costs one comparison.
    if (w == _frameW && h == _frameH && _frameFbo) return;
    GLuint textures[] = {_frameColor, _sceneColor, _backdropColor, _behindColor};
    glDeleteTextures(4, textures);
    GLuint renderbuffers[] = {_msColor, _msDepth, _frameDepth, _sceneDepth, _backdropDepth};
    glDeleteRenderbuffers(5, renderbuffers);
    GLuint fbos[] = {_msFbo, _frameFbo, _sceneFbo, _backdropFbo, _behindFbo};
    glDeleteFramebuffers(5, fbos);
    // Several of these are made only under some conditions, and a non-zero framebuffer name is
    // what tells the other methods that one exists. A stale name would send drawing to a deleted
    // buffer.
    _backdropDepth = 0;
    _msFbo = _msColor = _msDepth = 0;
    _behindFbo = _behindColor = 0;
    _sceneFbo = _sceneColor = _sceneDepth = 0;
    _backdropFbo = _backdropColor = 0;
    // The cached backdrop went with its texture, so it must be drawn again before it is copied.
    _backdropValid = false;
    _frameW = w;
    _frameH = h;
    // Until the next Draw ends, ReadPixels returns false and PresentTo shows a plain colour
    // instead of an empty buffer.
    _haveFrame = false;

    // The finished picture: whichever route the scene takes, it ends here, and ReadPixels and
    // PresentTo read it.
    glGenFramebuffers(1, &_frameFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _frameFbo);
    glGenTextures(1, &_frameColor);
    glBindTexture(GL_TEXTURE_2D, _frameColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _frameColor, 0);
    AttachDepth(_frameDepth, w, h);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("the frame buffer is incomplete");

    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A request for 16 samples on hardware that allows 8 gives 8. A result of 1 or less means no
    // multisampling.
    int samples = std::min(_options.samples, int(maxSamples));
    if (samples > 1) {
        glGenFramebuffers(1, &_msFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, _msFbo);
        glGenRenderbuffers(1, &_msColor);
        glBindRenderbuffer(GL_RENDERBUFFER, _msColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msColor);
        glGenRenderbuffers(1, &_msDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, _msDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _msDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Warning("multisampling is not available; drawing without it");
            // Setting the name to zero also opens the way to the edge filter below. The two
            // renderbuffers keep their names and are freed at the next resize or in the
            // destructor.
            glDeleteFramebuffers(1, &_msFbo);
            _msFbo = 0;
        }
    }
    // Without multisampling, the scene goes into a picture of its own that the edge filter
    // reads while it writes the frame.
    if (!_msFbo && _options.edgeFilter) {
        MakeColorTarget(_sceneFbo, _sceneColor, w, h);
        AttachDepth(_sceneDepth, w, h);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Warning("the edge filter's frame buffer is incomplete; drawing without it");
            // Without this framebuffer Draw also leaves out the grade and the blur, and DrawPass
            // draws refracting items as ordinary transparent ones, because all of these work on
            // the scene's own picture.
            glDeleteFramebuffers(1, &_sceneFbo);
            _sceneFbo = 0;
        }
    }
    // Made in either mode, although only passes without multisampling copy from it.
    MakeColorTarget(_backdropFbo, _backdropColor, w, h);
    AttachDepth(_backdropDepth, w, h);  // the scenery's shapes hide each other
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Comes last because it draws into the buffers made above.
    WarmUpShaders();
}

// Draws a speck with the programs and the blend, depth and culling states that real frames use.
// Drivers often finish compiling a shader only at its first draw with a given state, and that
// pause would otherwise fall in the middle of play. Everything drawn is cleared again at the end.
void GlRenderer::WarmUpShaders() {
    if (!_ok) return;
    // One small triangle in the lower left corner, facing either way.
    MeshData speck;
    // With identity matrices these are clip coordinates, running from -1 to 1. A side of 0.01 is
    // half a percent of the screen: 5 pixels of 1000.
    for (Vec3 p : {Vec3(-1, -1, 0.5f), Vec3(-0.99f, -1, 0.5f), Vec3(-1, -0.99f, 0.5f)}) {
        Vertex v;
        v.position = p;
        speck.vertices.push_back(v);
    }
    // The same three corners in both orders, so one of the two triangles survives back-face
    // culling.
    speck.indices = {0, 1, 2, 0, 2, 1};
    const Mat4 identity(1);
    const glm::mat3 normals(1);
    GLuint drawFbo = DrawTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
    glViewport(0, 0, _frameW, _frameH);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(_scene.id());
    glUniformMatrix4fv(_scene.Uniform("u_viewProjection"), 1, GL_FALSE, &identity[0][0]);
    glUniformMatrix4fv(_loc.model, 1, GL_FALSE, &identity[0][0]);
    glUniformMatrix3fv(_loc.normalMatrix, 1, GL_FALSE, &normals[0][0]);
    // The states from here on repeat those of DrawPass; when that changes, this has to follow for
    // the warm-up to be of use.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    for (bool cull : {true, false}) {  // opaque lit shapes, then ribbons and dots
        if (cull) glEnable(GL_CULL_FACE);
        else glDisable(GL_CULL_FACE);
        StreamDraw(speck);
    }
    glEnable(GL_BLEND);  // transparent items
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (bool cull : {true, false}) {
        if (cull) glEnable(GL_CULL_FACE);
        else glDisable(GL_CULL_FACE);
        StreamDraw(speck);
    }
    // Depth writing must be on again before the clears below, since glClear leaves the depth alone
    // while the mask is off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    if (_sceneFbo) {  // the see-through that bends, as DrawRefracting draws it
        glUseProgram(_refract.id());
        glUniformMatrix4fv(_refract.Uniform("u_viewProjection"), 1, GL_FALSE, &identity[0][0]);
        glUniformMatrix4fv(_refract.Uniform("u_model"), 1, GL_FALSE, &identity[0][0]);
        glUniformMatrix3fv(_refract.Uniform("u_normalMatrix"), 1, GL_FALSE, &normals[0][0]);
        glUniform1i(_refract.Uniform("u_behind"), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _white);  // the copy it reads is made when first needed
        glDepthMask(GL_FALSE);
        StreamDraw(speck);
        glDepthMask(GL_TRUE);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glDisable(GL_DEPTH_TEST);
    // The gradient, straight and into its cache.
    DrawGradient(Color(0, 0, 0, 1), Color(0, 0, 0, 1));
    // The backdrop buffer has the frame's size, so the viewport set above still fits.
    glBindFramebuffer(GL_FRAMEBUFFER, _backdropFbo);
    DrawGradient(Color(0, 0, 0, 1), Color(0, 0, 0, 1));
    // The cache now holds a black gradient that must not reach a frame.
    _backdropValid = false;
    if (_sceneFbo) ApplyEdgeFilter();
    // Leave nothing of it behind.
    for (GLuint fbo : {drawFbo, _frameFbo}) {
        // The same colour Draw starts from. When both names are the same framebuffer, it is simply
        // cleared twice.
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glClearColor(0.93f, 0.91f, 0.88f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
}

// Looks up without creating: null means nothing has been drawn into that texture yet, or its GPU
// side was released.
GlRenderer::GpuTarget* GlRenderer::FindTarget(std::uint64_t id) {
    auto it = _targets.find(id);
    return it == _targets.end() ? nullptr : &it->second;
}

GlRenderer::GpuTarget* GlRenderer::TargetFor(const std::shared_ptr<RenderTexture>& texture) {
    if (GpuTarget* t = FindTarget(texture->id())) return t;
    GpuTarget t;
    // A weak reference: the GPU side does not keep the RenderTexture alive, and ReleaseUnused
    // frees it once the owner has gone.
    t.owner = texture;
    // Targets are square, so the width serves for both sides.
    t.size = texture->width();
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.size, t.size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, t.size, t.size);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("render texture of " + std::to_string(t.size) + " pixels is incomplete");
    // Never drawn yet: transparent, so a UI showing it shows nothing rather than noise.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The struct holds plain GL names, so a copy in the map is enough. No target is left bound:
    // DrawPass binds the framebuffer itself.
    return &(_targets[texture->id()] = t);
}

// Frees GPU objects nobody needs any more. Draw calls it on every 120th frame, after drawing, when
// no pointer or reference into the two maps is in use.
void GlRenderer::ReleaseUnused() {
    for (auto it = _targets.begin(); it != _targets.end();) {
        if (it->second.owner.expired()) {
            glDeleteFramebuffers(1, &it->second.fbo);
            glDeleteTextures(1, &it->second.color);
            glDeleteRenderbuffers(1, &it->second.depth);
            // erase returns the next entry; advancing the erased iterator would be invalid.
            it = _targets.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        // More than 600 frames unused, ten seconds at 60 frames a second. As the check runs every
        // 120 frames, a mesh goes 601 to 720 frames after its last use. If it is drawn again
        // later, Upload sends it anew.
        if (_frame - it->second.lastUsed > 600) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- Meshes -----------------------------------------------------------------------------

GlRenderer::GpuMesh& GlRenderer::Upload(const MeshData& mesh) {
    // The first sight of an id creates an empty entry, recognised by its zero vertex array. The
    // caller gets the entry ready to bind and draw.
    GpuMesh& g = _meshes[mesh.id];
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        SetupVertexLayout();
    }
    // Data is sent again only when the revision differs, so code that edits a mesh in place must
    // change its revision or the old shape stays on screen.
    if (g.revision != mesh.revision) {
        // The index buffer binding belongs to the vertex array. Without this bind the indices
        // would go into the buffer of whichever mesh was bound last.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                     GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        // The count is kept with the buffers, so a draw always uses the number of indices that was
        // uploaded.
        g.count = GLsizei(mesh.indices.size());
        g.revision = mesh.revision;
    }
    // Marks the mesh as used in this frame, which holds off ReleaseUnused.
    g.lastUsed = _frame;
    return g;
}

// Uploads and draws in one step, for meshes that change too often to be worth caching. All of them
// share one pair of buffers. The program and its uniforms must be set before the call.
void GlRenderer::StreamDraw(const MeshData& mesh) {
    glBindVertexArray(_streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, _streamVbo);
    // Replacing the whole storage lets the driver keep the old data for draws still under way
    // instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
}

// ---- Frame ------------------------------------------------------------------------------

void GlRenderer::Draw(const FramePlan& plan, const UiDrawList& ui) {
    // Counts even when nothing can be drawn. The count serves as the age of cached meshes and as
    // the clock of the refraction.
    ++_frame;
    if (!_ok) return;
    // Comes before DrawTarget, because a change of size replaces the framebuffers.
    EnsureFrame(plan.screenWidth, plan.screenHeight);
    GLuint drawFbo = DrawTarget();

    // A frame without a screen camera still starts from a calm colour, not old pixels;
    // when the first pass on the screen covers it with its own background, that is enough.
    bool covered = false;
    // Only the first pass on the screen decides. If it clears depth only, the frame gets the calm
    // colour, even when a later screen pass brings a solid background.
    for (const CameraPass& pass : plan.passes) {
        if (pass.target) continue;
        covered = pass.clear == CameraClear::SolidColor || pass.clear == CameraClear::Gradient;
        break;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
    glViewport(0, 0, _frameW, _frameH);
    glDisable(GL_SCISSOR_TEST);
    // A depth clear has no effect while depth writing is off.
    glDepthMask(GL_TRUE);
    if (!covered) {
        glClearColor(0.93f, 0.91f, 0.88f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // The plan's order is the drawing order: a later screen pass draws over an earlier one.
    for (const CameraPass& pass : plan.passes) DrawPass(pass, plan.light);
    if (!plan.cameraUi.empty()) {  // canvases in camera space belong to the picture
        // Bound again because the last pass may have drawn into a render texture.
        glBindFramebuffer(GL_FRAMEBUFFER, DrawTarget());
        DrawUi(plan.cameraUi, _frameW, _frameH);
    }

    // A screen camera's colour grade, then its blur, under the UI.
    if (_sceneFbo)
        for (const CameraPass& pass : plan.passes)
            if (!pass.target && pass.lut.on()) {
                // Made on first use and kept. The first screen pass with a grade decides and the
                // loop stops there, so the picture is graded at most once.
                if (!_lutPass) _lutPass = std::make_unique<LutPass>();
                _lutPass->Apply(_sceneFbo, _sceneColor, _frameW, _frameH, pass.lut.texture, pass.lut.amount, _emptyVao);
                break;
            }
    if (_sceneFbo)
        for (const CameraPass& pass : plan.passes)
            if (!pass.target && pass.blur.on) {
                // As with the grade, only the first screen pass that asks for a blur counts.
                BlurScene(pass.blur);
                break;
            }
    // The edge filter smooths the scene only: the UI's shapes have smooth edges of their
    // own, and text stays sharp.
    if (_sceneFbo) {
        ApplyEdgeFilter();
        // The filter wrote its result into the frame, so the UI must follow it there; drawn into
        // the scene's picture it would be lost.
        drawFbo = _frameFbo;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
    DrawUi(ui, _frameW, _frameH);

    if (_msFbo) {
        // Copying from a multisampled buffer to a plain one averages the samples of each pixel. It
        // comes after the UI, which was drawn into the multisampled buffer too. Such a copy cannot
        // scale, so both sides have the same size.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _msFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _frameFbo);
        glBlitFramebuffer(0, 0, _frameW, _frameH, 0, 0, _frameW, _frameH, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    _haveFrame = true;
    // On most frames the maps are not searched for unused entries.
    if (_frame % 120 == 0) ReleaseUnused();
}

// Sets what stays the same for a whole pass; DrawItem sets the rest per item. A program keeps its
// uniform values while others are in use, so code that switches away only has to select _scene
// again.
void GlRenderer::UseSceneProgram(const CameraPass& pass, const LightSetup& light, const Mat4& viewProjection) {
    glUseProgram(_scene.id());
    glUniformMatrix4fv(_scene.Uniform("u_viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    // The length of the given direction does not matter, but it must not be zero.
    Vec3 dir = glm::normalize(light.direction);
    glUniform3f(_scene.Uniform("u_lightDir"), dir.x, dir.y, dir.z);
    Color lc = light.color;
    // The intensity is multiplied into the colour here: a red of 0.5 at intensity 2 arrives as 1.
    glUniform3f(_scene.Uniform("u_lightColor"), lc.r * light.intensity, lc.g * light.intensity,
                lc.b * light.intensity);
    glUniform3f(_scene.Uniform("u_ambientSky"), light.ambientSky.r, light.ambientSky.g, light.ambientSky.b);
    glUniform3f(_scene.Uniform("u_ambientGround"), light.ambientGround.r, light.ambientGround.g,
                light.ambientGround.b);
    glUniform3f(_scene.Uniform("u_cameraPos"), pass.position.x, pass.position.y, pass.position.z);
    glUniform3f(_scene.Uniform("u_cameraForward"), pass.forward.x, pass.forward.y, pass.forward.z);
    // The last element of a projection matrix is exactly 1 for an orthographic camera and 0 for a
    // perspective one, so a plain comparison tells them apart.
    const bool ortho = pass.projection[3][3] == 1.0f;
    glUniform1i(_scene.Uniform("u_orthographic"), ortho ? 1 : 0);
}

// Draws one camera's view: background first, then opaque items, then transparent ones. It sets the
// states it depends on itself, since passes and the UI leave different ones behind.
void GlRenderer::DrawPass(const CameraPass& pass, const LightSetup& light) {
    int w = _frameW, h = _frameH;
    if (pass.target) {
        GpuTarget* t = TargetFor(pass.target);
        glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
        // The viewport must follow the target's size, not the frame's.
        w = h = t->size;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, DrawTarget());
    }
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Read from right to left: world to camera, then camera to clip space.
    const Mat4 viewProjection = pass.projection * pass.view;
    UseSceneProgram(pass, light, viewProjection);
    // The far scenery comes with the cached gradient (and is left out below).
    const bool cachedScenery = pass.clear == CameraClear::Gradient && !pass.target && !_msFbo;
    switch (pass.clear) {
        case CameraClear::SolidColor:
            glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Gradient:
            // Only the depth is cleared, because the gradient covers every pixel's colour.
            glClear(GL_DEPTH_BUFFER_BIT);
            // The gradient must neither be rejected by the depth test nor leave a depth that hides
            // the items.
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_CULL_FACE);
            // The cache holds frame-sized, single-sample pixels, which fit neither a render
            // texture nor a multisampled target. Those get the gradient directly and their scenery
            // with the other items.
            if (cachedScenery) DrawCachedBackdrop(pass, viewProjection, light);
            else DrawGradient(pass.background, pass.backgroundBottom);
            // Drawing the gradient selected another program, and uniform calls go to the current
            // one: without this, DrawItem's values would miss the scene shader.
            glUseProgram(_scene.id());
            break;
        case CameraClear::DepthOnly:
            // Keeps the colours of earlier passes but forgets their depths, so this camera draws
            // over them.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
    }

    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so of two surfaces in the same place the later one wins.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // our meshes face the camera clockwise (x right, y up, z away)
    glCullFace(GL_BACK);
    for (const engine::DrawItem& item : pass.opaque)
        if (!(cachedScenery && item.material.backdrop)) DrawItem(item, viewProjection);

    glEnable(GL_BLEND);
    // Alpha has factors of its own so that it adds up as coverage: 0.5 over an empty 0 gives 0.5,
    // where the colour's factors would give 0.25. Pictures shown later with their transparency
    // depend on this.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent items are still hidden by opaque ones but leave no depth, so they do not cut
    // holes in each other. The order of the list therefore decides how they mix.
    glDepthMask(GL_FALSE);
    for (const engine::DrawItem& item : pass.transparent) {
        // Already in the cached backdrop; drawing it again would blend it twice.
        if (cachedScenery && item.material.backdrop) continue;
        // Bending needs a copy of what has been drawn so far, taken from _sceneFbo. In a render
        // texture, or without that buffer, the item is drawn as plain transparent.
        if (item.material.refraction > 0 && !pass.target && _sceneFbo) DrawRefracting(item, viewProjection);
        else DrawItem(item, viewProjection);
    }
    // Must be on again, or the next pass could not clear its depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

// Fills whichever framebuffer is bound and leaves the backdrop program selected, so callers choose
// their own again. Depth test, blending and culling are the caller's concern.
void GlRenderer::DrawGradient(const Color& top, const Color& bottom) {
    glUseProgram(_backdrop.id());
    SetColor(_backdrop.Uniform("u_top"), top);
    SetColor(_backdrop.Uniform("u_bottom"), bottom);
    glBindVertexArray(_emptyVao);
    // Three corners without vertex data, which the shader places itself. One triangle over the
    // whole screen avoids the seam of two.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

namespace {
// FNV-1a over plain values: what the cached backdrop was drawn from.
struct SceneryKey {
    std::uint64_t value = 1469598103934665603ull;
    template <typename T>
    void Add(const T& v) {
        // Works on the raw bytes, so only plain values may be passed: a container or pointer would
        // add its address, not its content. The order of the calls matters, since each byte is
        // mixed into the result so far.
        const auto* bytes = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof(T); ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    // Being no template, this overload is preferred for a DrawItem, which would otherwise be
    // hashed as raw bytes with its mesh pointer.
    void Add(const engine::DrawItem& item) {
        // Id and revision together stand for the vertices, which would be slow to hash each frame.
        Add(item.mesh->id);
        Add(item.mesh->revision);
        Add(item.model);
        Add(item.shading);
        const ResolvedMaterial& m = item.material;
        // These are the material values DrawItem sends to the shader. One added there must be
        // added here too, or the backdrop keeps its old look when it changes.
        Add(m.color), Add(m.topColor), Add(m.specColor), Add(m.emission), Add(m.rimColor), Add(m.glossiness);
    }
};
}  // namespace

// Puts the gradient and the far scenery into the current target, redrawing them only when
// something they depend on has changed. The scene program must already hold this pass's uniforms,
// because DrawItem does not set them.
void GlRenderer::DrawCachedBackdrop(const CameraPass& pass, const Mat4& viewProjection, const LightSetup& light) {
    GLint target = 0;
    // The redraw binds another framebuffer, so the caller's is remembered and bound again at the
    // end.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    SceneryKey key;
    // The camera and light are part of the key, so the cache pays off while both stand still; a
    // moving camera causes a redraw every frame.
    key.Add(pass.background), key.Add(pass.backgroundBottom), key.Add(viewProjection), key.Add(pass.position);
    key.Add(pass.forward), key.Add(light.direction), key.Add(light.color), key.Add(light.intensity);
    key.Add(light.ambientSky), key.Add(light.ambientGround);
    for (const auto* list : {&pass.opaque, &pass.transparent})
        for (const engine::DrawItem& item : *list)
            if (item.material.backdrop) key.Add(item);
    if (!_backdropValid || key.value != _backdropKey) {
        glBindFramebuffer(GL_FRAMEBUFFER, _backdropFbo);
        // Clears the depths of the previous scenery, which would hide the new one.
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawGradient(pass.background, pass.backgroundBottom);
        // The scenery as the pass would draw it: opaque front to back, then see-through.
        glUseProgram(_scene.id());
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        for (const engine::DrawItem& item : pass.opaque)
            if (item.material.backdrop) DrawItem(item, viewProjection);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The same rule as in DrawPass: see-through scenery is tested against depth but writes
        // none.
        glDepthMask(GL_FALSE);
        for (const engine::DrawItem& item : pass.transparent)
            if (item.material.backdrop) DrawItem(item, viewProjection);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        // Back to the state DrawPass had set for drawing its background.
        glDisable(GL_DEPTH_TEST);
        _backdropKey = key.value;
        _backdropValid = true;
    }
    // A straight copy: on a software GL far cheaper than shading the gradient and the
    // scenery again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _backdropFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(target));
    // Only colour is copied, so the scenery leaves no depth in the target and the pass's other
    // items draw in front of it, whatever their distance.
    glBlitFramebuffer(0, 0, _frameW, _frameH, 0, 0, _frameW, _frameH, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
}

// Shrinks the scene, blurs the small copy across and down in turn, and stretches it back over the
// scene. Working on fewer pixels makes a wide blur cheap.
void GlRenderer::BlurScene(const PostBlur& blur) {
    // Each step halves both sides: a width of 1080 with a downsample of 2 becomes 270. The lower
    // limit of 1 keeps tiny frames from reaching a size of zero.
    const int shift = std::clamp(blur.downsample, 0, 4);
    const int w = std::max(1, _frameW >> shift), h = std::max(1, _frameH >> shift);
    // Both small copies are resized together and keep their names.
    if (w != _blurW || h != _blurH) {
        for (int i = 0; i < 2; ++i) {
            if (!_blurFbo[i]) glGenFramebuffers(1, &_blurFbo[i]);
            if (!_blurColor[i]) glGenTextures(1, &_blurColor[i]);
            glBindTexture(GL_TEXTURE_2D, _blurColor[i]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glBindFramebuffer(GL_FRAMEBUFFER, _blurFbo[i]);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _blurColor[i], 0);
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        _blurW = w;
        _blurH = h;
    }
    // Down: the picture into the small copy.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sceneFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _blurFbo[0]);
    glBlitFramebuffer(0, 0, _frameW, _frameH, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, w, h);
    glUseProgram(_blur.id());
    glUniform1i(_blur.Uniform("u_frame"), 0);
    glUniform1i(_blur.Uniform("u_taps"), std::clamp(blur.kernel, 1, 8));
    // A value for the whole blur, like the tap count above; only u_step changes between draws.
    glUniform1i(_blur.Uniform("u_linear"), blur.gammaCorrection ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_emptyVao);
    const GLint step = _blur.Uniform("u_step");
    // With 0 iterations the shrinking and stretching still happen, which softens the picture a
    // little by themselves.
    for (int i = 0; i < std::clamp(blur.iterations, 0, 8); ++i) {
        // The reads move further apart each time: with an interpolation of 1 the iterations use 1,
        // 2 and then 3 texels.
        const float spread = blur.interpolation * float(1 + i);
        for (int axis = 0; axis < 2; ++axis) {  // across into the second copy, down back into the first
            // Axis 0 reads copy 0 and writes copy 1, axis 1 the reverse, so no draw reads its own
            // target. Each iteration ends in copy 0, the one stretched back below.
            glBindFramebuffer(GL_FRAMEBUFFER, _blurFbo[1 - axis]);
            glBindTexture(GL_TEXTURE_2D, _blurColor[axis]);
            // The shader steps in texture coordinates, where one texel of a 270 wide copy is
            // 1/270.
            glUniform2f(step, axis == 0 ? spread / float(w) : 0, axis == 1 ? spread / float(h) : 0);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
    }
    // Up: the small copy over the whole picture, smoothed by the linear filter.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _blurFbo[0]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _sceneFbo);
    glBlitFramebuffer(0, 0, w, h, 0, 0, _frameW, _frameH, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Back to the full size, as the draws above used the small one.
    glViewport(0, 0, _frameW, _frameH);
}

// Draws the scene's picture through the filter into the frame. Without blending it replaces each
// pixel, so the frame needs no clear first. The caller must make sure _sceneFbo exists.
void GlRenderer::ApplyEdgeFilter() {
    glBindFramebuffer(GL_FRAMEBUFFER, _frameFbo);
    glViewport(0, 0, _frameW, _frameH);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glUseProgram(_edgeFilter.id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _sceneColor);
    glUniform1i(_edgeFilter.Uniform("u_frame"), 0);
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Draws one item with the scene program, which must be current with its pass uniforms set. The
// camera matrix is already among those, so the parameter stays unnamed. Blending and depth states
// come from the caller.
void GlRenderer::DrawItem(const engine::DrawItem& item, const Mat4&) {
    const ResolvedMaterial& m = item.material;
    glUniformMatrix4fv(_loc.model, 1, GL_FALSE, &item.model[0][0]);
    glUniformMatrix3fv(_loc.normalMatrix, 1, GL_FALSE, &item.normalMatrix[0][0]);
    // Lit is 0, Unlit is 1 and any other shading is 2; the scene shader must use the same numbers.
    glUniform1i(_loc.mode, item.shading == Shading::Lit ? 0 : item.shading == Shading::Unlit ? 1 : 2);
    SetColor(_loc.color, m.color);
    SetColor(_loc.topColor, m.topColor);
    SetColor(_loc.specColor, m.specColor);
    SetColor(_loc.emission, m.emission);
    SetColor(_loc.rimColor, m.rimColor);
    glUniform1f(_loc.gloss, m.glossiness);
    // Closed lit shapes hide their back faces; ribbons and dots show both sides.
    if (item.shading == Shading::Lit)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    // Dynamic meshes, such as a tube rebuilt as its points move, bypass the cache, which would
    // otherwise collect an entry for each rebuilt mesh.
    if (item.dynamic) {
        StreamDraw(*item.mesh);
    } else {
        GpuMesh& g = Upload(*item.mesh);
        glBindVertexArray(g.vao);
        glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
    }
}

// Draws an item that bends the picture behind it: finds its area on screen, copies that area
// aside, and draws the item reading from the copy. It expects the blending state of DrawPass's
// transparent loop and restores it for the next item.
void GlRenderer::DrawRefracting(const engine::DrawItem& item, const Mat4& viewProjection) {
    // The item's rectangle on screen: only that much of the picture is copied.
    const Mat4 toClip = viewProjection * item.model;
    // Starts inside out, so that each vertex can only widen it.
    float x0 = 1, y0 = 1, x1 = -1, y1 = -1;
    for (const Vertex& v : item.mesh->vertices) {
        const Vec4 c = toClip * Vec4(v.position, 1);
        if (c.w <= 1e-6f) return;  // behind the camera: not a case a flat water meets
        // Dividing by w gives screen positions from -1 to 1.
        x0 = std::min(x0, c.x / c.w), x1 = std::max(x1, c.x / c.w);
        y0 = std::min(y0, c.y / c.w), y1 = std::max(y1, c.y / c.w);
    }
    // The refraction is given in pixels of a frame 960 high and grows with the frame, so it looks
    // alike at any size: 6 becomes 12 at a height of 1920.
    const float strength = item.material.refraction * float(_frameH) / 960.0f;
    const int margin = int(std::ceil(strength)) + 2;  // the reads reach this far outside
    // Maps -1..1 to pixels, adds the margin and stays inside the frame. With a width of 1080, a
    // margin of 14 and x from -0.5 to 0.5, the copy runs from 270 - 14 = 256 to 810 + 14 + 1 =
    // 825. The extra 1 makes up for rounding down.
    const int left = std::clamp(int((x0 * 0.5f + 0.5f) * float(_frameW)) - margin, 0, _frameW);
    const int right = std::clamp(int((x1 * 0.5f + 0.5f) * float(_frameW)) + margin + 1, 0, _frameW);
    const int bottom = std::clamp(int((y0 * 0.5f + 0.5f) * float(_frameH)) - margin, 0, _frameH);
    const int top = std::clamp(int((y1 * 0.5f + 0.5f) * float(_frameH)) + margin + 1, 0, _frameH);
    // Nothing of the item can be seen.
    if (left >= right || bottom >= top) return;
    if (!_behindFbo) {  // made on first use: most levels have nothing that bends
        MakeColorTarget(_behindFbo, _behindColor, _frameW, _frameH);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sceneFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _behindFbo);
    // Copied to the same place, so the shader can look it up by screen position. As each item
    // takes a new copy, it also bends the refracting items drawn before it.
    glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _sceneFbo);

    glUseProgram(_refract.id());
    glUniformMatrix4fv(_refract.Uniform("u_viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniformMatrix4fv(_refract.Uniform("u_model"), 1, GL_FALSE, &item.model[0][0]);
    glUniformMatrix3fv(_refract.Uniform("u_normalMatrix"), 1, GL_FALSE, &item.normalMatrix[0][0]);
    SetColor(_refract.Uniform("u_color"), item.material.color);
    SetColor(_refract.Uniform("u_emission"), item.material.emission);
    glUniform1f(_refract.Uniform("u_strength"), strength);
    // Time comes from the frame count, 60 to the second, so the movement does not depend on a
    // clock.
    glUniform1f(_refract.Uniform("u_time"), float(double(_frame) / 60.0));
    glUniform1i(_refract.Uniform("u_behind"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _behindColor);
    glDisable(GL_BLEND);  // the copy already holds what is behind
    glDisable(GL_CULL_FACE);
    if (item.dynamic) {
        StreamDraw(*item.mesh);
    } else {
        GpuMesh& g = Upload(*item.mesh);
        glBindVertexArray(g.vao);
        glDrawElements(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr);
    }
    // Unbound because the next refracting item writes to this texture.
    glBindTexture(GL_TEXTURE_2D, 0);
    // DrawPass goes on with blending and the scene program. Culling needs no restoring, since
    // DrawItem sets it for each item.
    glEnable(GL_BLEND);
    glUseProgram(_scene.id());
}

// ---- Read-back and presenting -----------------------------------------------------------

bool GlRenderer::ReadPixels(Image& out) {
    // False before the first complete Draw and after a resize that no complete Draw has followed;
    // the image is then left untouched.
    if (!_haveFrame) return false;
    out.width = _frameW;
    out.height = _frameH;
    // Four bytes a pixel: 1080 x 1920 takes 8,294,400. Converting before multiplying keeps large
    // frames from overflowing an int.
    out.pixels.resize(std::size_t(_frameW) * std::size_t(_frameH) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frameFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL returns the bottom row first.
    glReadPixels(0, 0, _frameW, _frameH, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return true;
}

bool GlRenderer::ReadPixels(const RenderTexture& texture, Image& out) {
    // Uses FindTarget rather than TargetFor, so asking for a texture that was never drawn returns
    // false instead of creating an empty one.
    GpuTarget* t = FindTarget(texture.id());
    if (!t) return false;
    out.width = out.height = t->size;
    out.pixels.resize(std::size_t(t->size) * std::size_t(t->size) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t->fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, t->size, t->size, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return true;
}

// Copies the last frame to the window's own framebuffer, number 0. It does not swap the window's
// buffers; that is left to the caller.
void GlRenderer::PresentTo(int width, int height) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // A window shown before the first frame gets the calm colour rather than undefined pixels.
    if (!_haveFrame) {
        glClearColor(0.93f, 0.91f, 0.88f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frameFbo);
    // At equal size the pixels are copied exactly. Otherwise the frame is stretched to fill the
    // window with smoothing, and its proportions follow the window's.
    bool same = width == _frameW && height == _frameH;
    glBlitFramebuffer(0, 0, _frameW, _frameH, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace engine::gl
