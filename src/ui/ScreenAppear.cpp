/*
 * Fades and slides a panel into place whenever it is enabled. OnEnable restarts the clock, Update
 * advances it in real time until Progress reaches 1, and Apply sets alpha and position from that
 * progress.
 */
#include "src/ui/ScreenAppear.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

float ScreenAppear::Progress() const {
    if (_duration <= 0) return 1;
    return std::clamp((_t - _delay) / _duration, 0.0f, 1.0f);
}

void ScreenAppear::OnEnable() {
    // Taken once only: a panel enabled again halfway through its slide would otherwise adopt a
    // shifted position as its place.
    if (auto* rect = GetComponent<engine::ui::RectTransform>(); rect && !_placed) {
        _place = rect->anchoredPosition();
        _placed = true;
    }
    _t = 0;
    Apply(0);
}

void ScreenAppear::Update() {
    if (Progress() >= 1) return;
    _t += engine::Time::unscaledDeltaTime();
    Apply(Progress());
}

void ScreenAppear::Apply(float k) {
    // Halfway, k = 0.5 gives 0.875, so a slide of -90 has 11.25 units left.
    float eased = 1 - (1 - k) * (1 - k) * (1 - k);  // cubic ease-out: quick start, soft landing
    if (auto* group = GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(eased);
    if (auto* rect = GetComponent<engine::ui::RectTransform>(); rect && _placed)
        rect->SetAnchoredPosition(_place + _slide * (1 - eased));
}

void ScreenAppear::fields(engine::Fields& f) { f("_slide", _slide)("_duration", _duration)("_delay", _delay); }
