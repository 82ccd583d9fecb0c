#include "src/ui/ButtonApearAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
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
    // Steps of 1/30 s of real time, counted from the clock rather than from frames, so the
    // fade takes about a second at any frame rate.
    constexpr float kStep = 1.0f / 30.0f;
    float owed = kStep;  // the first step comes at once
    while (true) {
        for (; owed >= kStep; owed -= kStep) {
            if (!gameObject().activeInHierarchy()) continue;
            if (_canvasGroup->alpha() > 0.1f) {
                _canvasGroup->SetInteractable(true);
                _canvasGroup->SetBlocksRaycasts(true);
            }
            float a = _canvasGroup->alpha() + kStep;
            if (a >= 1 - 1e-4f) {
                _canvasGroup->SetAlpha(1);
                co_return;
            }
            _canvasGroup->SetAlpha(a);
        }
        co_await engine::NextFrame();
        owed += engine::Time::unscaledDeltaTime();
    }
}
