// Image: a coloured shape or a picture. Types (field imageType):
//   Simple  the sprite stretched over the rectangle (or a plain rectangle without one)
//   Sliced  a rounded rectangle with cornerRadius and a darker bottomBand (the game's
//           buttons and pills; a radius of half the height or more makes a pill or a circle)
//   Filled  part of the shape or sprite by fillAmount: Horizontal and Vertical bars from
//           fillOrigin (0 left/bottom, 1 right/top), or Radial360 from the top clockwise
// preserveAspect keeps a sprite's proportions inside the rectangle. A turned object draws
// turned (a wheel, a swinging arrow).
#pragma once

#include "engine/data/AssetRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Graphic, public ILayoutElement {
public:
    static constexpr const char* TypeName = "Image";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<Image>& m);

    const AssetRef<Sprite>& sprite() const { return _sprite; }
    void SetSprite(const AssetRef<Sprite>& s) { _sprite = s; }
    /// A sprite by its path under the assets folder (empty: none).
    void SetSprite(const std::string& path) {
        _sprite = path.empty() ? AssetRef<Sprite>() : AssetRef<Sprite>(path);
    }
    ImageType type() const { return _type; }
    void SetType(ImageType t) { _type = t; }
    float cornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float r) { _cornerRadius = r; }
    float bottomBand() const { return _bottomBand; }
    void SetBottomBand(float b) { _bottomBand = b; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float a) { _fillAmount = std::clamp(a, 0.0f, 1.0f); }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v) { _preserveAspect = v; }
    /// Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Paint(UiPainter& p) override;
    float LayoutPreferred(int axis) const override;

private:
    void PaintShape(UiPainter& p, const UiRect& box, float scale, const Color& c);
    void PaintSprite(UiPainter& p, UiRect box, const Color& c, const Sprite& s);
    void PaintRadial(UiPainter& p, const UiRect& box, const Color& c, float turn);

    AssetRef<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    float _cornerRadius = 32;
    float _bottomBand = 6;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::ImageType> {
    static constexpr bool defined = true;
    static constexpr std::pair<ui::ImageType, const char*> names[] = {{ui::ImageType::Simple, "Simple"},
                                                                      {ui::ImageType::Sliced, "Sliced"},
                                                                      {ui::ImageType::Filled, "Filled"}};
};
template <>
struct EnumNames<ui::FillMethod> {
    static constexpr bool defined = true;
    static constexpr std::pair<ui::FillMethod, const char*> names[] = {
        {ui::FillMethod::Horizontal, "Horizontal"},
        {ui::FillMethod::Vertical, "Vertical"},
        {ui::FillMethod::Radial360, "Radial360"}};
};
}  // namespace engine
