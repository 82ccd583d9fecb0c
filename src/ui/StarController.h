// StarController: one star of a result row: an empty socket until it is earned, then a
// glow behind it and the star popping in, optionally after a delay (stars of a row come
// one after another).
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class StarController final : public engine::Component {
public:
    static constexpr const char* TypeName = "StarController";
    void fields(engine::Fields& f);

    engine::Ref<engine::Animation> BackAnimator, StarAnimation;
    engine::AssetRef<engine::AnimationClip> BackAppear, StarAppear, StarEmpty;

    /// Shows the star empty, then earned (after `time` seconds of game time when above 0).
    void SetStarActive(bool active, float time);
    bool Active() const { return _active; }
    /// Whether an appearance is waiting for its delay.
    bool Pending() const { return _pending.IsRunning(); }

private:
    void Awake() override;
    void ShowEmpty();
    void ShowActive();
    static void PlayOnce(engine::Animation& animation, const engine::AssetRef<engine::AnimationClip>& clip,
                         const char* name);

    bool _active = false;
    engine::RoutineHandle _pending;
};
