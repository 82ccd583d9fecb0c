/*
 * Recolours a finished scene picture through a lookup image, kept as one texture per path. Apply
 * fetches that texture from LutFor, draws a screen-filling triangle into a framebuffer of its own
 * and copies the result back over the scene. The detour is needed because a texture cannot be read
 * while it is being drawn to. If the shader or the lookup is unusable, Apply returns before
 * drawing and the scene keeps its colours. A current GL context is needed from construction to
 * destruction.
 */
#include "engine/render/gl/GlLutPass.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/render/Image.h"

namespace engine::gl {

namespace {
// The colour's blue picks two neighbouring squares of the strip, its red and green a point
// in each (through the texel centres, so the filter interpolates red and green); the two
// reads are mixed by the blue between them: a trilinear look-up in a 3D table laid flat.
const char* const kLutFragment = R"(#version 330 core
uniform sampler2D u_frame;
uniform sampler2D u_lut;
uniform float u_size;     // N: squares in the strip, texels along each side of one
uniform float u_amount;
out vec4 o_color;
vec3 lookUp(vec3 c) {
    float n = u_size;
    float blue = c.b * (n - 1.0);
    float b0 = floor(blue);
    float b1 = min(b0 + 1.0, n - 1.0);
    vec2 inSquare = vec2(c.r * (n - 1.0) + 0.5, c.g * (n - 1.0) + 0.5);
    vec2 a = vec2((b0 * n + inSquare.x) / (n * n), inSquare.y / n);
    vec2 b = vec2((b1 * n + inSquare.x) / (n * n), inSquare.y / n);
    return mix(texture(u_lut, a).rgb, texture(u_lut, b).rgb, blue - b0);
}
void main() {
    vec4 c = texelFetch(u_frame, ivec2(gl_FragCoord.xy), 0);
    vec3 graded = lookUp(clamp(c.rgb, 0.0, 1.0));
    o_color = vec4(mix(c.rgb, graded, u_amount), c.a);
}
)";
}  // namespace

LutPass::LutPass() {
    _ok = _program.Build("colour grade", kBackdropVertex, kLutFragment);
    if (!_ok) Log::Error("the colour grade's shader did not build: pictures stay ungraded");
}

LutPass::~LutPass() {
    // Lookups that failed to load are in the map too, with texture 0.
    for (auto& [path, lut] : _luts)
        if (lut.texture) glDeleteTextures(1, &lut.texture);
    if (_color) glDeleteTextures(1, &_color);
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
}

const LutPass::Lut& LutPass::LutFor(const std::string& path) {
    auto it = _luts.find(path);
    if (it != _luts.end()) return it->second;
    Lut lut;
    Image img;
    // A path that starts with a slash is used as it stands; others are resolved by Assets.
    const std::string file = path[0] == '/' ? path : Assets::FullPath(path);
    if (!Image::Load(file, img)) {
        // The height is N and the width must be N times N: 16 high needs 256 wide. N = 1 is
        // refused, as it would hold a single colour.
        Log::Error("cannot read the colour lookup " + file + "; the picture stays ungraded");
    } else if (img.width != img.height * img.height || img.height < 2) {
        Log::Error("the colour lookup " + file + " is " + std::to_string(img.width) + " x " +
                   std::to_string(img.height) + ", not a strip of N squares of N x N; the picture stays ungraded");
    } else {
        lut.size = img.height;
        glGenTextures(1, &lut.texture);
        glBindTexture(GL_TEXTURE_2D, lut.texture);
        // The pixel rows are packed without gaps, whatever alignment earlier uploads had set.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     img.pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    // Failures are stored as well, so a bad file is read and logged once rather than every frame.
    // The returned reference stays valid while others are added, because map entries do not move.
    return _luts[path] = lut;
}

void LutPass::Apply(GLuint sceneFbo, GLuint sceneColor, int w, int h, const std::string& path, float amount,
                    GLuint emptyVao) {
    if (!_ok) return;
    const Lut& lut = LutFor(path);
    if (!lut.texture) return;
    // A new size gives new storage to the same texture and framebuffer names.
    if (w != _w || h != _h) {
        if (!_fbo) glGenFramebuffers(1, &_fbo);
        if (!_color) glGenTextures(1, &_color);
        glBindTexture(GL_TEXTURE_2D, _color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
        _w = w;
        _h = h;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // No blending or depth test may interfere: the triangle has to replace each pixel of the
    // target.
    glUseProgram(_program.id());
    glUniform1i(_program.Uniform("u_frame"), 0);
    glUniform1i(_program.Uniform("u_lut"), 1);
    // With N = 16, a blue of 0.5 lands at 7.5, so the shader mixes squares 7 and 8 half and half.
    glUniform1f(_program.Uniform("u_size"), float(lut.size));
    glUniform1f(_program.Uniform("u_amount"), std::clamp(amount, 0.0f, 1.0f));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, lut.texture);
    // Unit 0 is chosen last, here and after the draw, so it is the active unit on return.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Back into the scene's picture, where the later passes read it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    // Both pictures have the same size, so the nearest filter copies them pixel for pixel.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneFbo);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
}

}  // namespace engine::gl
