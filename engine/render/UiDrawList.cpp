// UiDrawList: recording of 2D draw commands.
#include "engine/render/UiDrawList.h"

namespace engine {

void UiDrawList::RoundedRect(const UiRect& rect, float radius, const Color& color, float band,
                             const Color& bandColor, float softness) {
    UiCommand c;
    c.kind = UiCommand::Kind::Shape;
    // The rectangle is stored as given, without checks on its size, the radius or the band height.
    c.rect = rect;
    c.radius = radius;
    c.color = color;
    c.band = band;
    // The band colour is settled while recording, so the stored command holds a final value. A
    // fill of (1, 0.5, 0.5, 1) without a band colour stores (0.8, 0.39, 0.39, 1).
    c.bandColor = bandColor.a > 0 ? bandColor : BandColorFor(color);
    c.softness = softness;
    _commands.push_back(std::move(c));
}

void UiDrawList::Circle(const Vec2& center, float radius, const Color& color, float band,
                        const Color& bandColor, float softness) {
    // A square whose corner radius is half its side is a circle: centre (100, 50) and radius 20
    // give the rectangle (80, 30, 40, 40). It is stored as a Shape, so RotateLast accepts it.
    RoundedRect({center.x - radius, center.y - radius, 2 * radius, 2 * radius}, radius, color, band,
                bandColor, softness);
}

void UiDrawList::Image(const UiRect& rect, const TextureRef& texture, const Color& tint, const Vec4& uv,
                       float radius) {
    UiCommand c;
    c.kind = UiCommand::Kind::Image;
    c.rect = rect;
    c.texture = texture;
    c.color = tint;
    c.uv = uv;
    c.radius = radius;
    _commands.push_back(std::move(c));
}

void UiDrawList::Line(const std::vector<Vec2>& points, float width, const Color& color) {
    if (points.empty() || width <= 0) return;
    UiCommand c;
    c.kind = UiCommand::Kind::Line;
    c.points = points;
    c.width = width;
    c.color = color;
    _commands.push_back(std::move(c));
}

void UiDrawList::Text(const Vec2& position, const std::string& text, const TextStyle& style) {
    if (text.empty()) return;
    UiCommand c;
    c.kind = UiCommand::Kind::Text;
    // Only the anchor point is stored; the size stays zero.
    c.rect = {position.x, position.y, 0, 0};
    c.text = text;
    c.style = style;
    c.color = style.color;
    _commands.push_back(std::move(c));
}

void UiDrawList::RotateLast(float degrees) {
    // Acts on the newest command only, so call it straight after the shape or picture. The angle
    // replaces the previous one: 10 and then 20 leave 20.
    if (_commands.empty()) return;
    UiCommand& c = _commands.back();
    if (c.kind == UiCommand::Kind::Shape || c.kind == UiCommand::Kind::Image) c.rotation = degrees;
}

void UiDrawList::PushClip(const UiRect& rect) {
    UiCommand c;
    c.kind = UiCommand::Kind::PushClip;
    c.rect = rect;
    _commands.push_back(std::move(c));
}

void UiDrawList::PopClip() {
    // Clips pair up by their order in the list alone, so each PushClip needs its PopClip later on.
    UiCommand c;
    c.kind = UiCommand::Kind::PopClip;
    _commands.push_back(std::move(c));
}

void UiDrawList::Append(const UiDrawList& other) {
    // The copied commands go last, so they draw over what is already here.
    _commands.insert(_commands.end(), other._commands.begin(), other._commands.end());
}

}  // namespace engine
