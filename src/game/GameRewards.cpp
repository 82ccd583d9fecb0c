// The second half of the game service: coins and keys collected in a level, banking them,
// and the chain of screens that may follow a victory before the next level loads.
#include "src/core/Services.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameAudio.h"
#include "src/game/GameService.h"
#include "src/game/levels/LevelEvent.h"

namespace GameManagement {

using Tavro::Storage::Storage;

void GameService::AddCoins(int count, engine::Vec3 worldPosition) {
    StartRoutine(SpawnCoinsLater(count, worldPosition));
    if (IFeedbackService* feedback = Services::Feedback()) GameAudio::LightHaptic(*feedback);
    _coins += count;
}

void GameService::AddKeys(int count) {
    if (IFeedbackService* feedback = Services::Feedback()) GameAudio::LightHaptic(*feedback);
    _keys += count;
}

void GameService::SaveLevelData() {
    StorageData& d = Storage::Data();
    d.EpisodeCoins += _coins;
    d.Keys += _keys;
    d.Coins += d.EpisodeCoins;
    d.EpisodeCoins = 0;
    // Banked once: a second call (a second tap on the way out) adds nothing more.
    _coins = 0;
    _keys = 0;
    Storage::Save();
}

void GameService::OnNoThanksButton() {
    SaveLevelData();
    OnVictoryContinue();
}

void GameService::OnVictoryContinue() {
    StorageData& d = Storage::Data();
    // 1. The store-rating prompt joins here with the publisher's prompt.
    engine::Ref<GameService> self(this);
    auto again = [self] {
        if (self) self->OnVictoryContinue();
    };
    // 2. Chest room with three keys.
    if (d.Keys >= 3) {
        if (auto* chest = Services::ChestGame()) {
            chest->OpenChestGame(again);
            return;
        }
    }
    ILevelsService* levels = Services::Levels();
    // 3. Fortune wheel.
    if (levels && levels->CanShowFortuce(_level)) {
        if (auto* wheel = Services::FortunaGame()) {
            wheel->OpenFortunaGame(again);
            d.FortuneShownAtLevel.push_back(_level);
            Storage::Save();
            return;
        }
    }
    // 4. The content offer comes with the shop; 5. the unlock box with the surprise box.
    OnNextButton();
}

}  // namespace GameManagement
