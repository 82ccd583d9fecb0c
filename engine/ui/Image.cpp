// Image: shapes and pictures into the draw list.
#include "engine/ui/Image.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"

#include <cmath>

namespace engine::ui {

void Image::SetNativeSize() {
    auto s = _sprite.Get();
    RectTransform* rt = rectTransform();
    // Without a sprite the rectangle keeps its present size.
    if (!s || !rt) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, float(s->width));
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, float(s->height));
}

float Image::LayoutPreferred(int axis) const {
    auto s = _sprite.Get();
    // Zero is a real answer to layout, unlike the negative value that means no opinion.
    if (!s) return 0;
    return float(axis == 0 ? s->width : s->height);
}

void Image::Paint(UiPainter& p) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = DrawColor(p);
    // Nothing is added to the list for a fully transparent image, including one faded out by its
    // tint or the painter's alpha.
    if (c.a <= 0) return;
    float angle = 0;
    UiRect box = p.ScreenBox(*rt, angle);
    float scale = UiPainter::Scale(*rt);
    std::shared_ptr<Sprite> sprite = _sprite.Get();

    if (_type == ImageType::Filled) {
        // Clamped again because fields() exposes the member directly, without going through
        // SetFillAmount.
        float amount = std::clamp(_fillAmount, 0.0f, 1.0f);
        if (amount <= 0) return;
        if (_fillMethod == FillMethod::Radial360) {
            // The spokes take the angle themselves, so this path returns before RotateLast. The
            // sprite is not used for a radial fill.
            PaintRadial(p, box, c, angle);
            return;
        }
        // A bar: the shape shortened along its axis from the origin side, so that a
        // rounded bar keeps its rounded end.
        bool horizontal = _fillMethod == FillMethod::Horizontal;
        bool fromEnd = _fillOrigin == 1;
        UiRect part = box;
        Vec4 uv(0, 0, 1, 1);
        if (horizontal) {
            part.width = box.width * amount;
            if (fromEnd) part.x = box.x + box.width - part.width;
            // The UV range shrinks with the box, so the sprite is cropped, not squeezed: a box 200
            // wide at 0.25 from the end becomes 50 wide at x + 150, showing u from 0.75 to 1.
            uv = fromEnd ? Vec4(1 - amount, 0, 1, 1) : Vec4(0, 0, amount, 1);
        } else {
            part.height = box.height * amount;
            if (fromEnd) part.y = box.y + box.height - part.height;
            uv = fromEnd ? Vec4(0, 1 - amount, 1, 1) : Vec4(0, 0, 1, amount);
        }
        // The shortened part has a different centre from the whole box, so it is placed relative
        // to that box before being turned.
        part = UiPainter::TurnAbout(part, box, angle);
        if (sprite) {
            p.list.Image(part, TextureRef{sprite->path, nullptr}, c, uv);
        } else {
            PaintShape(p, part, scale, c);
        }
        p.list.RotateLast(angle);
        return;
    }
    // A sprite takes precedence over the shape; the type then only decides whether its corners are
    // rounded.
    if (sprite) {
        PaintSprite(p, box, c, *sprite);
    } else if (_type == ImageType::Sliced) {
        PaintShape(p, box, scale, c);
    } else {
        p.list.RoundedRect(box, 0, c);
    }
    // Each branch above adds a single item to the list, which this call then turns; a branch
    // adding more would need its own handling.
    p.list.RotateLast(angle);
}

void Image::PaintShape(UiPainter& p, const UiRect& box, float scale, const Color& c) {
    // Half the shorter side is the limit: radius 32 in a 100 by 40 box at scale 1 becomes 20, a
    // pill. For a bar the box is the shortened part, so a 10 wide bar gets radius 5.
    float radius = std::min({_cornerRadius * scale, box.width * 0.5f, box.height * 0.5f});
    float band = std::min(_bottomBand * scale, box.height * 0.5f);
    p.list.RoundedRect(box, std::max(radius, 0.0f), c, std::max(band, 0.0f));
}

void Image::PaintSprite(UiPainter& p, UiRect box, const Color& c, const Sprite& s) {
    if (_preserveAspect && s.width > 0 && s.height > 0 && box.width > 0 && box.height > 0) {
        float aspect = float(s.width) / float(s.height);
        // A 200 by 100 sprite in a 100 by 100 box has aspect 2 against 1, so the height drops to
        // 50 and the box moves by 25 to stay centred. The box is a copy, so the caller's is
        // unchanged.
        if (box.width / box.height > aspect) {
            float w = box.height * aspect;
            box.x += (box.width - w) * 0.5f;
            box.width = w;
        } else {
            float h = box.width / aspect;
            box.y += (box.height - h) * 0.5f;
            box.height = h;
        }
    }
    // Taken after the aspect fit, so the limit follows the picture's final size.
    float radius = _type == ImageType::Sliced ? std::min(_cornerRadius * UiPainter::Scale(*rectTransform()),
                                                         std::min(box.width, box.height) * 0.5f)
                                              : 0.0f;
    p.list.Image(box, TextureRef{s.path, nullptr}, c, Vec4(0, 0, 1, 1), radius);
}

void Image::PaintRadial(UiPainter& p, const UiRect& box, const Color& c, float turn) {
    // A pie from the top, drawn as closely spaced spokes inside the image's box.
    const int kSpokes = 96;
    Vec2 centre = box.center();
    float radius = std::min(box.width, box.height) * 0.5f;
    int count = std::max(1, int(std::ceil(_fillAmount * kSpokes)));
    float step = 2.0f * float(M_PI) / kSpokes;
    // Each spoke is 1.4 times as wide as the arc between neighbours at the rim, so they overlap
    // without gaps; the minimum keeps tiny pies visible.
    float width = std::max(1.5f, radius * step * 1.4f);
    if (turn == 0) p.list.PushClip(box);  // trims the spokes' round ends at the box
    for (int i = 0; i < count; ++i) {
        // Spokes sit mid-step, but the last is held to the fill's edge: at 0.255 the fill is 24.48
        // steps, so spoke 24 uses 24.48 instead of 24.5.
        float a = std::min(float(i) + 0.5f, _fillAmount * kSpokes) * step;
        float angle = float(M_PI) * 0.5f + glm::radians(turn) + (_fillClockwise ? -a : a);
        // Pulled in by half the width so that the round end stops at the radius.
        Vec2 tip = centre + Vec2(std::cos(angle), std::sin(angle)) * (radius - width * 0.5f);
        p.list.Line({centre, tip}, width, c);
    }
    // Must test the same condition as the push, or the clip stack would be left unbalanced.
    if (turn == 0) p.list.PopClip();
}

}  // namespace engine::ui

void engine::ui::Image::fields(engine::Fields& f) {
    Graphic::fields(f);
    f("sprite", _sprite)("imageType", _type)("cornerRadius", _cornerRadius)("bottomBand", _bottomBand);
    f("fillMethod", _fillMethod)("fillOrigin", _fillOrigin)("fillAmount", _fillAmount);
    f("fillClockwise", _fillClockwise)("preserveAspect", _preserveAspect);
}

// Binding the setter means that calls made by name are clamped too.
void engine::ui::Image::methods(engine::Methods<Image>& m) { m("SetFillAmount", &Image::SetFillAmount); }
