/*
 * Turns pointer presses into OnClick and picks the clip from two conditions, the trigger being
 * enabled and the claim being offered. Each setter changes its own condition first and then calls
 * Draw, which reads both.
 */
#include "src/ui/MultiplyCoinsButtonUI.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"

void MultiplyCoinsButtonUI::Awake() {
    if (!_trigger) _trigger = GetComponent<engine::ui::EventTrigger>();
    if (!_animation) _animation = GetComponent<engine::Animation>();
    if (_trigger) {
        // The listener holds a Ref and tests it, so a press arriving after this component is gone
        // raises nothing.
        engine::Ref<MultiplyCoinsButtonUI> self(this);
        _trigger->On(engine::ui::EventTriggerType::PointerDown)
            .AddListener([self](engine::ui::PointerEventData) {
                if (self) self->OnClick.Raise();
            });
    }
}

void MultiplyCoinsButtonUI::Enable() {
    if (_trigger) _trigger->SetEnabled(true);
    Draw();
}

void MultiplyCoinsButtonUI::ShowOffered(bool offered) {
    _offered = offered;
    Draw();
}

void MultiplyCoinsButtonUI::Disable() {
    if (_trigger) _trigger->SetEnabled(false);
    Draw();
}

void MultiplyCoinsButtonUI::Draw() {
    if (!_animation) return;
    const char* clip = Enabled() && _offered ? LOOP : DEFAULT;
    // Starting a clip that already plays would restart the pulse on repeated calls.
    if (!_animation->IsPlaying(clip)) _animation->Play(clip);
}

void MultiplyCoinsButtonUI::fields(engine::Fields& f) { f("_trigger", _trigger)("_animation", _animation); }
