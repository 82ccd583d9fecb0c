// GlRenderer, 2D part: turns the UI draw list into batches of quads (shapes as signed
// distance fields, pictures, glyphs from the font atlas) and draws them in order, cut by
// the clip rectangles.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/render/FontCache.h"
#include "engine/render/gl/GlRenderer.h"

namespace engine::gl {

namespace {
// Goes into each vertex as a float, so quads of different kinds can share a batch as long as they
// use the same texture.
enum UiMode { kShape = 0, kPicture = 1, kGlyph = 2 };

struct QuadSpec {
    Vec2 center{0, 0};
    Vec2 axis{1, 0};  // the shape's x axis on screen (lines are turned)
    Vec2 half{0, 0};  // the shape's half size
    float pad = 0;    // extra around the shape for its soft edge
    float radius = 0, band = 0, softness = 0;
    int mode = kShape;
    Vec4 uv{0, 0, 1, 1};
    Color color, bandColor;
};

// The x axis of a shape turned by `degrees` counter-clockwise.
Vec2 AxisFor(float degrees) {
    // An unturned shape gets an exact axis with no rounding from the trigonometry; 90 degrees
    // gives about (0, 1).
    if (degrees == 0) return {1, 0};
    float r = glm::radians(degrees);
    return {std::cos(r), std::sin(r)};
}

// A quad of this colour leaves every pixel as it was (the shader discards what has no
// alpha): on a software GL it would still cost a pass over its pixels, so it is left out.
bool Unseen(const Color& c) { return c.a <= 0; }

// Appends two triangles, six vertices of 20 floats each. DrawUi divides by the same 20 to count
// vertices, so a change to the layout must be made in both places and in the vertex attributes.
void PushQuad(std::vector<float>& out, const QuadSpec& q) {
    Vec2 perp(-q.axis.y, q.axis.x);
    // Only the quad grows by the pad; q.half goes into the vertices unpadded, so the shape keeps
    // its size.
    Vec2 ext = q.half + Vec2(q.pad);
    const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (auto& c : corners) {
        Vec2 local(c[0] * ext.x, c[1] * ext.y);
        // Turns the local corner onto the screen: with axis (0, 1), perp is (-1, 0) and local (2,
        // 1) lands at centre + (-1, 2).
        Vec2 pos = q.center + q.axis * local.x + perp * local.y;
        // uv follows the shape itself, not the padded quad.
        float fu = 0.5f + 0.5f * local.x / std::max(q.half.x, 1e-4f);
        // With half 10 and pad 2 the corners get -0.1 and 1.1, so 0..1 still spans the shape. The
        // 1e-4 floor avoids dividing by zero for a flat shape.
        float fv = 0.5f + 0.5f * local.y / std::max(q.half.y, 1e-4f);
        float u = q.uv.x + (q.uv.z - q.uv.x) * fu, v = q.uv.y + (q.uv.w - q.uv.y) * fv;
        const float vtx[20] = {pos.x,
                               pos.y,
                               local.x,
                               local.y,
                               q.half.x,
                               q.half.y,
                               q.radius,
                               q.band,
                               q.softness,
                               float(q.mode),
                               u,
                               v,
                               q.color.r,
                               q.color.g,
                               q.color.b,
                               q.color.a,
                               q.bandColor.r,
                               q.bandColor.g,
                               q.bandColor.b,
                               q.bandColor.a};
        out.insert(out.end(), vtx, vtx + 20);
    }
}
}  // namespace

// Picks a render texture first, then white for an empty path, then the cache, and reads the file
// only on the first request for a path. Loading binds textures and changes GL state, so DrawUi
// calls this while collecting quads, before it sets up its own state.
GLuint GlRenderer::TextureFor(const TextureRef& ref) {
    if (ref.renderTexture) return TargetFor(ref.renderTexture)->color;
    if (ref.path.empty()) return _white;
    auto it = _textures.find(ref.path);
    // A stored 0 marks a file that could not be read: it is drawn white without trying the disk or
    // logging again.
    if (it != _textures.end()) return it->second ? it->second : _white;
    std::string file = ref.path[0] == '/' ? ref.path : Assets::FullPath(ref.path);
    Image img;
    GLuint tex = 0;
    if (Image::Load(file, img)) {
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     img.pixels.data());
        // The mipmapped minifying filter below needs the full chain of levels, or the texture
        // counts as incomplete.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        Log::Error("cannot read the picture " + file + "; drawing it plain");
    }
    // Stored after a failure too, which is what limits each bad path to one attempt.
    _textures[ref.path] = tex;
    return tex ? tex : _white;
}

// Works in two passes: the commands become vertices and batches, then everything is uploaded once
// and drawn in list order. On return blending and the scissor test are off and depth writes are
// on, but depth testing and face culling stay off, so later 3D drawing must enable what it needs.
void GlRenderer::DrawUi(const UiDrawList& ui, int width, int height) {
    if (ui.empty()) return;
    // Making a texture on the way may bind other frame buffers; draw into this one.
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    _uiVertices.clear();
    _uiBatches.clear();

    struct Clip {
        int x, y, w, h;
    };
    // Each entry is already cut by the ones below it, so the top alone gives the current clip.
    std::vector<Clip> clips;
    GLuint texture = _white;
    auto vertexCount = [&] { return int(_uiVertices.size() / 20); };
    // Opens a batch at the current vertex with the current texture and clip. An empty last batch
    // is replaced, so its count must be up to date here or a batch with quads would be lost;
    // closeBatch after each command sees to that.
    auto startBatch = [&] {
        if (!_uiBatches.empty() && _uiBatches.back().count == 0) _uiBatches.pop_back();
        UiBatch b{texture, vertexCount(), 0, !clips.empty(), {0, 0, 0, 0}};
        if (b.clip) {
            const Clip& c = clips.back();
            b.clipRect[0] = c.x, b.clipRect[1] = c.y, b.clipRect[2] = c.w, b.clipRect[3] = c.h;
        }
        _uiBatches.push_back(b);
    };
    // The check for an empty list matters for the first shape: texture already equals _white then,
    // but there is no batch yet.
    auto useTexture = [&](GLuint t) {
        if (t != texture || _uiBatches.empty()) {
            texture = t;
            startBatch();
        }
    };
    // Recounts from the batch's first vertex and leaves it open, so calling it repeatedly is
    // harmless and later commands can extend the same batch.
    auto closeBatch = [&] {
        if (!_uiBatches.empty()) _uiBatches.back().count = vertexCount() - _uiBatches.back().first;
    };
    FontCache& fonts = FontCache::Instance();

    for (const UiCommand& c : ui.commands()) {
        switch (c.kind) {
            case UiCommand::Kind::Shape: {
                // A clear fill alone is not enough to skip the shape, since a visible band may
                // still outline it.
                if (Unseen(c.color) && (c.band <= 0 || Unseen(c.bandColor))) break;
                useTexture(_white);
                QuadSpec q;
                q.center = c.rect.center();
                q.half = {std::max(c.rect.width, 0.0f) * 0.5f, std::max(c.rect.height, 0.0f) * 0.5f};
                // Leaves at least two units for the edge: softness 0 gives 2, softness 5 gives 6.
                q.pad = std::max(c.softness, 1.0f) + 1;
                q.radius = c.radius;
                q.band = c.band;
                q.softness = c.softness;
                q.color = c.color;
                q.bandColor = c.bandColor;
                q.axis = AxisFor(c.rotation);
                PushQuad(_uiVertices, q);
                break;
            }
            case UiCommand::Kind::Image: {
                if (Unseen(c.color)) break;
                useTexture(TextureFor(c.texture));
                QuadSpec q;
                // The pad stays 0, so the quad ends at the picture's edge and the corners get
                // exactly the ends of c.uv.
                q.center = c.rect.center();
                q.half = {c.rect.width * 0.5f, c.rect.height * 0.5f};
                q.radius = c.radius;
                q.mode = kPicture;
                q.uv = c.uv;
                q.color = c.color;
                q.axis = AxisFor(c.rotation);
                PushQuad(_uiVertices, q);
                break;
            }
            case UiCommand::Kind::Text: {
                auto quads = fonts.Layout(c.text, c.style, {c.rect.x, c.rect.y});
                useTexture(_atlas);
                for (const FontCache::Quad& g : quads) {
                    QuadSpec q;
                    q.center = g.screen.center();
                    q.half = {g.screen.width * 0.5f, g.screen.height * 0.5f};
                    q.mode = kGlyph;
                    q.uv = g.uv;
                    q.color = c.style.color;
                    PushQuad(_uiVertices, q);
                }
                break;
            }
            case UiCommand::Kind::Line: {
                if (Unseen(c.color)) break;
                useTexture(_white);
                float r = c.width * 0.5f;
                // From (0, 0) to (10, 0) with width 4, r is 2 and half is (7, 2), so the capsule
                // runs from x = -2 to 12.
                auto segment = [&](Vec2 a, Vec2 b) {
                    Vec2 d = b - a;
                    float len = glm::length(d);
                    QuadSpec q;
                    q.center = (a + b) * 0.5f;
                    // Points that coincide have no direction; any axis will do, as the capsule is
                    // then practically a round dot.
                    q.axis = len > 1e-4f ? d / len : Vec2(1, 0);
                    q.half = {len * 0.5f + r, r};  // a capsule: round ends meet at the joints
                    q.radius = r;
                    q.pad = 2;
                    q.color = c.color;
                    PushQuad(_uiVertices, q);
                };
                // A single point has no segment in the loop below, so it is drawn as a dot of the
                // line's width.
                if (c.points.size() == 1) segment(c.points[0], c.points[0]);
                // Writing the test as i + 1 < size keeps an empty list from wrapping the unsigned
                // size below zero.
                for (std::size_t i = 0; i + 1 < c.points.size(); ++i) segment(c.points[i], c.points[i + 1]);
                break;
            }
            case UiCommand::Kind::PushClip: {
                closeBatch();
                Clip n{int(std::floor(c.rect.x)), int(std::floor(c.rect.y)), int(std::ceil(c.rect.width)),
                       int(std::ceil(c.rect.height))};
                if (!clips.empty()) {
                    const Clip& o = clips.back();
                    // Cuts the new clip by the outer one: an outer span 0..100 and a new one
                    // 80..130 leave 80..100, width 20. Clips that do not meet get size 0, which
                    // hides everything, where a negative size would be a GL error.
                    int x0 = std::max(n.x, o.x), y0 = std::max(n.y, o.y);
                    int x1 = std::min(n.x + n.w, o.x + o.w), y1 = std::min(n.y + n.h, o.y + o.h);
                    n = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
                }
                clips.push_back(n);
                startBatch();
                break;
            }
            case UiCommand::Kind::PopClip:
                closeBatch();
                // A pop without a push is ignored; otherwise the next batch takes the outer clip
                // again, or none.
                if (!clips.empty()) clips.pop_back();
                startBatch();
                break;
        }
        // Also reached by commands that broke out early, so the last batch's count is right before
        // the next command may start another.
        closeBatch();
    }
    if (_uiVertices.empty()) return;

    // Compared after all the Layout calls, so a revision they changed is picked up before any
    // glyph is drawn, with one upload for the whole list.
    if (fonts.atlasRevision() != _atlasRevision) {
        glBindTexture(GL_TEXTURE_2D, _atlas);
        // The atlas has one byte per texel, so its rows need not end on GL's default four-byte
        // boundary.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontCache::kAtlasSize, FontCache::kAtlasSize, 0, GL_RED,
                     GL_UNSIGNED_BYTE, fonts.atlas().data());
        _atlasRevision = fonts.atlasRevision();
    }

    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Order alone decides what covers what; the 2D list neither tests nor writes depth.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha uses its own factors so that coverage adds up: alpha 0.5 over an opaque pixel gives
    // 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_ui.id());
    glUniform2f(_ui.Uniform("u_screen"), float(width), float(height));
    glUniform1i(_ui.Uniform("u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_uiVertices.size() * sizeof(float)), _uiVertices.data(),
                 GL_STREAM_DRAW);
    for (const UiBatch& b : _uiBatches) {
        // A clip change at the end of the list leaves an empty batch behind.
        if (b.count <= 0) continue;
        if (b.clip) {
            glEnable(GL_SCISSOR_TEST);
            // GL counts scissor rectangles in pixels from the lower left corner, so the clips are
            // passed on as y-up pixels.
            glScissor(b.clipRect[0], b.clipRect[1], b.clipRect[2], b.clipRect[3]);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, b.first, b.count);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
