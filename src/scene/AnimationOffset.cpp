/*
 * Picks one offset per component and applies it to the animation found on the object. Awake
 * chooses it, passes it to the animator and may start the hold; Start reuses the same value for a
 * legacy clip, so it depends on Awake having run.
 */
#include "src/scene/AnimationOffset.h"

#include <atomic>
#include <random>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"

float AnimationOffset::Choose(float customOffset, float randomOffset, float random01) {
    if (customOffset > 0) return customOffset;
    if (randomOffset > 0) return random01;
    return 0;
}

void AnimationOffset::Awake() {
    // Each offset draws the next number of one scenery generator (deterministic per run).
    static std::minstd_rand scenery{7919u};
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // A number is drawn only when it will be used, so components with a custom offset do not shift
    // the sequence for the others.
    _offset = Choose(_customOffset, _randomOffset, _customOffset > 0 || _randomOffset <= 0 ? 0.0f : unit(scenery));
    if (!_animator) _animator = GetComponent<engine::Animator>();
    if (_animator && _animator->HasParameter(OFFSET_PARAMETER)) _animator->SetFloat(OFFSET_PARAMETER, _offset);
    if (_startDelay > 0 && _animator) StartRoutine(HoldAnimator());
}

void AnimationOffset::Start() {
    // A legacy clip that plays by itself has started by now: move it on by the offset.
    if (auto* animation = GetComponent<engine::Animation>())
        if (auto clip = animation->GetClip(animation->playingClip())) animation->Advance(_offset * clip->length);
}

engine::Routine AnimationOffset::HoldAnimator() {
    co_await engine::NextFrame();
    // The animator is checked again after each wait, since it may have gone in the meantime.
    if (!_animator) co_return;
    _animator->SetEnabled(false);
    co_await engine::RealSeconds(_startDelay);
    if (_animator) _animator->SetEnabled(true);
}

void AnimationOffset::fields(engine::Fields& f) {
    f("_customOffset", _customOffset)("_randomOffset", _randomOffset)("_startDelay", _startDelay);
    f("_animator", _animator);
}
