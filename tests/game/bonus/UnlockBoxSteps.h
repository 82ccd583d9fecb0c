// Test step of the bonus-room tests on the real scenes: going on to the next level, taking
// the unlock box on the way when the next level brings something new (it opens to taps and
// waits for its collect button).
#pragma once

#include "src/bonus/SurpriseBox.h"
#include "src/ui/bonus/UnlockBoxUI.h"
#include "tests/game/PlayedLevel.h"

namespace bonus_test {

/// Steps up to `frames` frames until a level is playable, opening and collecting an unlock
/// box met on the way; true when a level is playable. `boxes` counts the boxes collected.
inline bool OnToTheNextLevel(testing_support::PlayedLevel& run, int frames, int* boxes = nullptr) {
    for (int i = 0; i < frames && !testing_support::PlayedLevel::LevelReady(); ++i) {
        run.app->Step();
        UnlockBoxUI* box = testing_support::ScreenOf<UnlockBoxUI>();
        if (!box || !box->ActiveSelf()) continue;
        if (box->TapToOpenActive() && Tavro::Engine::SurpriseBox::Instance && i % 10 == 0)
            Tavro::Engine::SurpriseBox::Instance->Tap();
        if (box->CollectButton && box->CollectButton->gameObject().activeInHierarchy()) {
            box->CollectButton->Press();
            if (boxes) ++*boxes;
        }
    }
    return testing_support::PlayedLevel::LevelReady();
}

}  // namespace bonus_test
