#include "src/ui/ButtonApearAnimation.h"

#include "engine/core/GameObject.h"
#include "src/core/config/Configs.h"

void ButtonApearAnimation::Awake() {
    _canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = gameObject().AddComponent<engine::ui::CanvasGroup>();
}

void ButtonApearAnimation::OnEnable() {
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
    StartRoutine(Appear());
}

engine::Routine ButtonApearAnimation::Appear() {
    co_await engine::RealSeconds(Configs::Game.Get().NoThanksButtonAppearTime);
    constexpr float kStep = 1.0f / 30.0f;
    while (true) {
        if (gameObject().activeInHierarchy()) {
            if (_canvasGroup->alpha() > 0.1f) {
                _canvasGroup->SetInteractable(true);
                _canvasGroup->SetBlocksRaycasts(true);
            }
            float a = _canvasGroup->alpha() + kStep;
            if (a >= 1) {
                _canvasGroup->SetAlpha(1);
                co_return;
            }
            _canvasGroup->SetAlpha(a);
        }
        co_await engine::RealSeconds(kStep);
    }
}
