// AnimationOffset: starts identical looping animations out of step. When created it picks
// an offset (the authored `_customOffset` if above 0, else a random 0..1 with
// `_randomOffset` above 0, else 0), writes it to the animator's "Animation_Offset" float
// (when its controller has one) and moves a legacy Animation's playing clip on by that share
// of its length when it first runs. With `_startDelay` above 0 it also holds the animator for that many real
// seconds. The random pick uses a generator of its own: scenery never draws from the game's
// seeded numbers.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"

#include "engine/anim/Animator.h"

class AnimationOffset final : public engine::Component {
public:
    static constexpr const char* TypeName = "AnimationOffset";
    static constexpr const char* OFFSET_PARAMETER = "Animation_Offset";
    void fields(engine::Fields& f);

    /// The offset this component chose (0..1).
    float Offset() const { return _offset; }
    /// The rule alone: custom above 0 wins, then a random draw `random01` when asked, else 0.
    static float Choose(float customOffset, float randomOffset, float random01);

private:
    void Awake() override;
    void Start() override;
    engine::Routine HoldAnimator();

    float _customOffset = -1, _randomOffset = 1, _startDelay = -1;
    engine::Ref<engine::Animator> _animator;
    float _offset = 0;
};
