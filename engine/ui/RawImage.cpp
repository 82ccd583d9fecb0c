// RawImage: a texture into the draw list.
#include "engine/ui/RawImage.h"

#include "engine/data/FieldCodecs.h"

namespace engine::ui {

void RawImage::Paint(UiPainter& p) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = DrawColor(p);
    if (c.a <= 0) return;
    TextureRef ref;
    // A render texture wins over a picture file when both are set.
    if (_renderTexture)
        ref.renderTexture = _renderTexture;
    else if (!_texture.empty())
        ref.path = _texture.path();
    float angle = 0;
    UiRect box = p.ScreenBox(*rt, angle);
    // From corner and size to two corners: (0.25, 0, 0.5, 1) becomes (0.25, 0, 0.75, 1).
    Vec4 uv(_uvRect.x, _uvRect.y, _uvRect.x + _uvRect.z, _uvRect.y + _uvRect.w);
    // Capped at half the shorter side, beyond which the corners would overlap.
    float radius = std::min(_cornerRadius * UiPainter::Scale(*rt), std::min(box.width, box.height) * 0.5f);
    if (ref.empty())
        p.list.RoundedRect(box, radius, c);
    else
        p.list.Image(box, ref, c, uv, radius);
    // Must follow the draw call above, since it turns the last shape added.
    p.list.RotateLast(angle);
}

}  // namespace engine::ui

void engine::ui::RawImage::fields(engine::Fields& f) {
    Graphic::fields(f);
    f("texture", _texture)("uvRect", _uvRect)("cornerRadius", _cornerRadius);
}
