// CanvasScaler: how big canvas units are on screen. With ScaleWithScreenSize the layout
// is authored at a reference resolution (1080x1920 portrait) and scaled to the screen,
// matching its width (0), its height (1) or a blend in between (geometric, as the
// screen's aspect differs from the reference's); ConstantPixelSize uses scaleFactor.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler final : public Component {
public:
    static constexpr const char* TypeName = "CanvasScaler";
    void fields(engine::Fields& f);

    ScaleMode uiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode m) { _mode = m; }
    const Vec2& referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(const Vec2& r) { _referenceResolution = r; }
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) { _match = m; }
    void SetScaleFactor(float s) { _scaleFactor = s; }

    /// Canvas units to pixels for a screen of `screen` pixels.
    float ComputeScale(const Vec2& screen) const;

private:
    float Blend(const Vec2& screen) const;

    // The last answer and what it was computed from (asked for every rectangle).
    struct Memo {
        Vec2 screen{-1, -1}, reference{0, 0};
        float match = -1, result = 1;
    };
    mutable Memo _memo;

    ScaleMode _mode = ScaleMode::ScaleWithScreenSize;
    Vec2 _referenceResolution{1080, 1920};
    float _match = 0.5f;
    float _scaleFactor = 1;
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::ScaleMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<ui::ScaleMode, const char*> names[] = {
        {ui::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
        {ui::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
};
}  // namespace engine
