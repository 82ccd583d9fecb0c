#include "src/ui/MultiplyCoinsButtonUI.h"

#include "engine/core/GameObject.h"

void MultiplyCoinsButtonUI::Awake() {
    if (!_trigger) _trigger = GetComponent<engine::ui::EventTrigger>();
    if (!_animation) _animation = GetComponent<engine::Animation>();
    if (_trigger) {
        engine::Ref<MultiplyCoinsButtonUI> self(this);
        _trigger->On(engine::ui::EventTriggerType::PointerDown)
            .AddListener([self](engine::ui::PointerEventData) {
                if (self) self->OnClick.Raise();
            });
    }
}

void MultiplyCoinsButtonUI::Enable() {
    if (_trigger) _trigger->SetEnabled(true);
    if (_animation) _animation->Play(LOOP);
}

void MultiplyCoinsButtonUI::ShowOffered(bool offered) {
    if (_animation) _animation->Play(offered ? LOOP : DEFAULT);
}

void MultiplyCoinsButtonUI::Disable() {
    if (_trigger) _trigger->SetEnabled(false);
    if (_animation) _animation->Play(DEFAULT);
}
