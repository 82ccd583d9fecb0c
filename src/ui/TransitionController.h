// TransitionController: the full-screen cover image that hides scene swaps. Only the
// image's alpha is animated (its colour is set in the UI scene), on real time, so slow
// motion or a pause does not stretch a fade. The image is switched off while idle.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

class TransitionController : public engine::Component {
public:
    static constexpr const char* TypeName = "TransitionController";
    void fields(engine::Fields& f);

    /// Fades the cover in (true) or out (false) over `duration` seconds of real time; the
    /// caller runs the routine and may wait for it. A duration of 0 or less is a cut.
    engine::Routine Show(bool show, float duration);
    /// Covers the screen, calls `callback`, uncovers it; returns at once.
    void Transition(std::function<void()> callback, float duration);
    /// Cover opacity, 0 (clear) to 1 (covered).
    float Alpha() const { return _alpha; }
    bool IsShown() const { return _alpha > 0; }
    engine::ui::Image* TransitionImage() const { return _image.Get(); }

private:
    void Awake() override;
    engine::Routine Fade(float target, float duration);
    engine::Routine Sequence(std::function<void()> callback, float duration);
    void SetAlpha(float a);
    void SetImageOn(bool on);

    engine::Ref<engine::ui::Image> _image;
    float _alpha = 0;
};
