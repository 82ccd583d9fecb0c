// StarElement: one star of the stars row, with a number beside it. Switching it off does
// not cut it: it swells and shrinks away along its curve over a second, then hides.
// Showing and hiding switch the star's and the number's objects (or the graphics alone
// when they sit on the element's own object).
#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class StarElement final : public engine::Component {
public:
    static constexpr const char* TypeName = "StarElement";
    void fields(engine::Fields& f);

    /// Shows the star at once, or runs its fade-out; nothing when already in that state.
    void SetActive(bool on);
    /// The number shown with the star.
    void SetNumber(int n);
    /// The shape of the fade-out: 0 at full size (twice the normal), 1 gone.
    void SetCurve(const engine::Curve& curve) { _curve = curve; }
    bool Active() const { return _active; }

private:
    engine::Routine Fade();
    void Show(bool shown);
    void SetScale(float scale);

    engine::Ref<engine::ui::Graphic> _image;  // the star's shape: an Image or a drawn line
    engine::Ref<engine::ui::Text> _textMesh;
    engine::Curve _curve = engine::Curve::Linear(0, 0, 1, 1);
    bool _active = true;
    engine::RoutineHandle _fade;
};
