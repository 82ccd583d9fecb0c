// Maps our Ease names onto tweeny's easing functions.
#include "engine/anim/Easing.h"

#include <cstdint>  // before tweeny: its headers use fixed-width types without including it

#include <tweeny.h>

namespace engine {

namespace {
// A template because each tweeny easing is an object of its own type. Running it from 0 to 1 makes
// the result the eased fraction itself.
template <class E>
float Run(const E& e, float t) {
    // The word `template` is required here: E is a dependent type, and without it the compiler
    // would read `<` as less-than.
    return e.template run<float>(t, 0.0f, 1.0f);
}
}  // namespace

// Answers both ends itself, so tweeny is asked only about progress strictly inside 0..1 and
// rounding in a shape cannot shift the start or the end.
float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;  // every shape ends exactly at its end value
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return t;
        // In shapes start slowly and Out shapes end slowly: at 0.5 quadraticIn gives 0.25 and
        // quadraticOut gives 0.75.
        case Ease::InQuad:
            return Run(E::quadraticIn, t);
        case Ease::OutQuad:
            return Run(E::quadraticOut, t);
        case Ease::InOutQuad:
            return Run(E::quadraticInOut, t);
        case Ease::InCubic:
            return Run(E::cubicIn, t);
        case Ease::OutCubic:
            return Run(E::cubicOut, t);
        case Ease::InOutCubic:
            return Run(E::cubicInOut, t);
        case Ease::InSine:
            return Run(E::sinusoidalIn, t);
        case Ease::OutSine:
            return Run(E::sinusoidalOut, t);
        case Ease::InOutSine:
            return Run(E::sinusoidalInOut, t);
        case Ease::InBack:
            return Run(E::backIn, t);
        case Ease::OutBack:
            return Run(E::backOut, t);
        case Ease::InOutBack:
            return Run(E::backInOut, t);
        case Ease::InElastic:
            return Run(E::elasticIn, t);
        case Ease::OutElastic:
            return Run(E::elasticOut, t);
        case Ease::InOutElastic:
            return Run(E::elasticInOut, t);
        case Ease::OutBounce:
            return Run(E::bounceOut, t);
    }
    // Reached only by an Ease value that matches no case, such as one cast from an integer; it
    // then moves linearly.
    return t;
}

}  // namespace engine
