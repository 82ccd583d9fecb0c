// Easing: the shapes a tween may follow from 0 to 1 (linear, quadratic, cubic, sine,
// back, elastic, bounce). The curves come from tweeny; files may name them ("elasticOut").
#pragma once

#include "engine/data/FieldsFwd.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    OutBounce,
};

template <>
struct EnumNames<Ease> {
    static constexpr bool defined = true;
    static constexpr std::pair<Ease, const char*> names[] = {
        {Ease::Linear, "linear"},         {Ease::InQuad, "inQuad"},
        {Ease::OutQuad, "outQuad"},       {Ease::InOutQuad, "inOutQuad"},
        {Ease::InCubic, "inCubic"},       {Ease::OutCubic, "outCubic"},
        {Ease::InOutCubic, "inOutCubic"}, {Ease::InSine, "inSine"},
        {Ease::OutSine, "outSine"},       {Ease::InOutSine, "inOutSine"},
        {Ease::InBack, "inBack"},         {Ease::OutBack, "outBack"},
        {Ease::InOutBack, "inOutBack"},   {Ease::InElastic, "inElastic"},
        {Ease::OutElastic, "outElastic"}, {Ease::InOutElastic, "inOutElastic"},
        {Ease::OutBounce, "outBounce"},
    };
};

/// The eased fraction for progress `t` (clamped to 0..1): 0 at 0 and exactly 1 at 1; back
/// and elastic shapes leave 0..1 in between.
float Evaluate(Ease ease, float t);

}  // namespace engine
