// TimeScaleKeeper: the one owner of slow motion. Bubbles ask it to ease the game's time
// scale (and the physics step with it); it lives on an object kept across scene loads, so
// an ease back to normal goes on when the bubble that asked for it pops or its level
// unloads. It remembers the time scale and step that were in force when the first slow
// motion began (the rest), and puts them back on every way out of a level: at once when a
// level is torn down (restart, next level, menu), eased at a victory or a defeat.
#pragma once

#include "engine/anim/Curve.h"
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class TimeScaleKeeper final : public engine::Component {
public:
    static constexpr const char* TypeName = "TimeScaleKeeper";
    static constexpr const char* OBJECT_NAME = "Time Scale Keeper";

    /// The keeper, made on first use; null without a world.
    static TimeScaleKeeper* Get();
    /// The keeper if one exists (never makes one).
    static TimeScaleKeeper* Existing() { return Instance.Get(); }

    struct Rest {
        float timeScale = 1;
        float fixedDeltaTime = 0.02f;
    };
    /// Slow motion starts: the first one since the time scale was last at rest captures the
    /// time scale and step now in force; later ones (or one that starts while an ease back
    /// is still running) get that same rest.
    Rest BeginDilation();
    /// Whether a rest is held (slow motion started and the scale is not back yet).
    bool Dilated() const { return _dilated; }
    const Rest& CurrentRest() const { return _rest; }

    /// Eases the time scale to `target` over `seconds` of unscaled time along `curve`
    /// (empty: a straight line); the physics step follows as clamp(rest step × scale, 0,
    /// rest step). A new change replaces the running one; asking again for the target a
    /// running change already heads to keeps that change. Easing to the rest's scale ends
    /// the dilation when it arrives. The handle can be awaited.
    engine::RoutineHandle Change(float target, const engine::Curve& curve, float seconds);
    /// Eases back to the rest (no-op when not dilated).
    void Restore(const engine::Curve& curve, float seconds);
    /// Puts the rest back at once and stops any change (no-op when not dilated).
    void RestoreNow();
    /// The target of the running change; meaningful only while Changing().
    float ChangingTo() const { return _target; }
    bool Changing() const { return _change.IsRunning(); }

    /// Ease used at a victory or a defeat.
    static constexpr float END_OF_LEVEL_RESTORE_S = 0.5f;

private:
    void Awake() override;
    void OnDestroy() override;
    engine::Routine Ease(float from, float target, engine::Curve curve, float seconds);
    void Apply(float scale);

    static inline engine::Ref<TimeScaleKeeper> Instance;
    Rest _rest;
    bool _dilated = false;
    float _target = 1;
    engine::RoutineHandle _change;
    std::vector<engine::EventToken> _tokens;
};
