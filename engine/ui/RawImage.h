// RawImage: a texture shown as it is: a render texture made in code (a character
// preview) or a picture file, with the part of it to show (uvRect: x, y, width, height).
#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class RawImage final : public Graphic {
public:
    static constexpr const char* TypeName = "RawImage";
    void fields(engine::Fields& f);

    /// Shows a render texture (replaces any picture file).
    void SetTexture(std::shared_ptr<RenderTexture> texture) { _renderTexture = std::move(texture); }
    void SetTexture(const std::string& path) {
        _texture = AssetRef<Sprite>(path);
        _renderTexture.reset();
    }
    const std::shared_ptr<RenderTexture>& renderTexture() const { return _renderTexture; }
    const Vec4& uvRect() const { return _uvRect; }
    void SetUvRect(const Vec4& r) { _uvRect = r; }

    void Paint(UiPainter& p) override;

private:
    AssetRef<Sprite> _texture;
    std::shared_ptr<RenderTexture> _renderTexture;
    Vec4 _uvRect{0, 0, 1, 1};
    float _cornerRadius = 0;
};

}  // namespace engine::ui
