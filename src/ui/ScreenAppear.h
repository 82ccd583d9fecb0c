// ScreenAppear: a screen (or one panel of it) fades and slides into place each time it is
// shown, over a quarter of a second of real time, easing out; it never blocks a press.
// On a panel with a CanvasGroup the alpha runs 0 -> 1; the rectangle starts `_slide`
// canvas units away from its place. The authored place is taken when first shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/FieldsFwd.h"

class ScreenAppear final : public engine::Component {
public:
    static constexpr const char* TypeName = "ScreenAppear";
    void fields(engine::Fields& f);

    /// 0 when just shown, 1 once in place.
    float Progress() const;

private:
    void OnEnable() override;
    void Update() override;
    void Apply(float k);

    engine::Vec2 _slide{0, -90};
    float _duration = 0.25f;  // real seconds
    float _delay = 0;         // real seconds before it starts moving
    engine::Vec2 _place{0, 0};
    bool _placed = false;
    float _t = 0;
};
