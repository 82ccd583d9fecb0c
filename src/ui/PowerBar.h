// PowerBar: the bar that follows the sausage while a power-up lasts: a power fill that
// slides in from the left (SetValue), a cull-down part that slides in from the right
// (SetCullDown), fading in and out with ShowBar.
//
// Placement: the engine draws every canvas as a screen overlay (it has no world-space
// canvases), so the bar is split in two. The PowerBar object itself is a plain world
// object that keeps its offset from `_lockTo` (measured when created) and stays unturned
// however the sausage spins; the bar's rectangles sit in a screen canvas below it, and
// `_barParent` is put each frame where the game camera sees the PowerBar object.
//
// The bars are holders stretched over `_barParent` (anchored position 0 = local position
// 0), each carrying its graphic one bar-width to the side, under a clipping parent: moving
// the power holder right by v × width shows v of the power fill.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class PowerBar final : public engine::Component {
public:
    static constexpr const char* TypeName = "PowerBar";
    void fields(engine::Fields& f);

    /// Whether the bar should be seen; changes fade it in or out.
    bool ShowBar = false;

    /// Slides the power fill to `value` (0..1) of the bar.
    void SetValue(float value);
    /// Puts the cull-down part at `value` (0..1) of the bar at once.
    void SetCullDown(float value);
    /// Slides both parts back to empty, then hides the bar.
    void Reset();
    /// Follows `target` from now on, keeping the present offset from it.
    void SetLockTo(engine::Transform* target);
    /// Offset from the followed transform to the bar (world units).
    const engine::Vec3& Offset() const { return _offset; }
    bool Resetting() const { return _reset.IsRunning(); }

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    engine::Routine Visibility();
    engine::Routine MovePowerX(float to, float seconds);
    engine::Routine ResetBars(float seconds);
    float BarWidth() const;
    void SetAlpha(float alpha);
    void PlaceOnScreen();

    engine::Ref<engine::Transform> _lockTo;
    engine::Ref<engine::ui::RectTransform> _barParent, _powerBar, _cullDownBar;
    float _setValueTime = 0.1f;
    float _resetTime = 0.3f;
    float _alphaLerpTime = 0.3f;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::RoutineHandle _setValue, _reset, _visibility;
    engine::Vec3 _offset{0, 0, 0};
    bool _shown = false;  // the ShowBar value the alpha has reached
};
