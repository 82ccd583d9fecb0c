// UiDrawList: the 2D drawing of one frame, in screen pixels (origin bottom left), drawn
// after the 3D scene in the order given. An immediate-mode list: the UI layer (or game
// code through it) fills it every frame; the renderer draws it and clears it.
//   list.RoundedRect({48, 1700, 300, 132}, 40, green, 6);    // button with a pressed-in band
//   list.Text({540, 1800}, "LEVEL 12", {.size = 64, .color = white, .alignX = 0.5f});
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace engine {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner and size, pixels
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const Vec2& p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
};

/// A picture to draw: an image file under the assets folder, or a render texture.
struct TextureRef {
    std::string path;
    std::shared_ptr<RenderTexture> renderTexture;
    bool empty() const { return path.empty() && !renderTexture; }
};

namespace fonts {
inline constexpr const char* Regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* Bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace fonts

struct TextStyle {
    float size = 32;  // pixel height of the font
    Color color{1, 1, 1, 1};
    /// Where `position` sits on the text's box: 0 left/bottom, 0.5 centre, 1 right/top.
    float alignX = 0;
    float alignY = 0;
    /// A font file (empty: DejaVu Sans); `fontIndex` picks a face of a collection (.ttc).
    std::string font;
    int fontIndex = 0;
    float lineSpacing = 1;
};

struct UiCommand {
    enum class Kind { Shape, Image, Text, Line, PushClip, PopClip };
    Kind kind = Kind::Shape;
    UiRect rect;
    float radius = 0;
    Color color{1, 1, 1, 1};
    float band = 0;  // height of the darker bottom band
    Color bandColor{0, 0, 0, 0};
    float softness = 0;  // edge blur in pixels (1 = crisp)
    float rotation = 0;  // degrees counter-clockwise about the rectangle's centre (shapes, pictures)
    TextureRef texture;
    Vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1 (v up)
    std::string text;
    TextStyle style;
    std::vector<Vec2> points;
    float width = 0;
};

class UiDrawList {
public:
    /// A filled rounded rectangle; a band > 0 adds a darker bottom edge of that height
    /// (`bandColor` with alpha 0 means "the colour, darkened"); softness blurs the edge.
    void RoundedRect(const UiRect& rect, float radius, const Color& color, float band = 0,
                     const Color& bandColor = Color(0, 0, 0, 0), float softness = 0);
    /// A filled circle, with the same optional band and softness.
    void Circle(const Vec2& center, float radius, const Color& color, float band = 0,
                const Color& bandColor = Color(0, 0, 0, 0), float softness = 0);
    /// A picture stretched over `rect`, tinted, optionally with rounded corners.
    void Image(const UiRect& rect, const TextureRef& texture, const Color& tint = Color(1, 1, 1, 1),
               const Vec4& uv = Vec4(0, 0, 1, 1), float radius = 0);
    /// A polyline through the points with round ends and joints.
    void Line(const std::vector<Vec2>& points, float width, const Color& color);
    /// Text whose box has its (alignX, alignY) point at `position`; lines split at '\n'.
    void Text(const Vec2& position, const std::string& text, const TextStyle& style);
    /// Turns the last shape or picture by `degrees` counter-clockwise about its centre.
    void RotateLast(float degrees);
    /// Limits what follows (until the matching PopClip) to `rect`, inside any outer clip.
    void PushClip(const UiRect& rect);
    void PopClip();

    const std::vector<UiCommand>& commands() const { return _commands; }
    void Append(const UiDrawList& other);
    void Clear() { _commands.clear(); }
    bool empty() const { return _commands.empty(); }
    std::size_t size() const { return _commands.size(); }

    /// The colour a band gets when none is given: the same hue, darker.
    static Color BandColorFor(const Color& c) { return Color(c.r * 0.8f, c.g * 0.78f, c.b * 0.78f, c.a); }

private:
    std::vector<UiCommand> _commands;
};

}  // namespace engine
