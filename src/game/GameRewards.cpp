// The second half of the game service: coins and keys collected in a level, banking them,
// and the victory screen's ways off (the steps that may follow a victory before the next
// level loads are listed in GameAfterVictory.cpp).
//
// Banking rule: at the victory the level's coins move into the stored EpisodeCoins (what the
// victory screen shows and multiplies), saved at once. Every way off the victory screen
// (restart included) then banks EpisodeCoins exactly once, so no path pays twice and quitting
// on the victory screen loses nothing. Keys take one path only: AddKeys stores them the moment
// they are picked up (a key is never lost to a later death), and no banking counts them again.
#include <algorithm>

#include "src/core/Counters.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameAudio.h"
#include "src/game/GameService.h"
#include "src/game/analytics/AnalyticsEvents.h"
#include "src/core/config/RemoteConfig.h"

namespace GameManagement {

using Tavro::Storage::Storage;

namespace {
/// The remote values, as the shared remote-config asset holds them once they arrived.
const RemoteConfigData& RemoteData() {
    return Configs::Remote.Get().Data;
}
}  // namespace

void GameService::AddCoins(int count, engine::Vec3 worldPosition) {
    StartRoutine(SpawnCoinsLater(count, worldPosition));
    if (IFeedbackService* feedback = Services::Feedback()) GameAudio::LightHaptic(*feedback);
    _coins = Counters::Add(_coins, count);
}

void GameService::AddKeys(int count) {
    if (count <= 0) return;
    if (IFeedbackService* feedback = Services::Feedback()) GameAudio::LightHaptic(*feedback);
    StorageData& d = Storage::Data();
    d.Keys = Counters::Add(d.Keys, count);
    // The level's key is shown once: a restart or a replay of the level finds it gone.
    if (std::find(d.KeyCollectedAtLevel.begin(), d.KeyCollectedAtLevel.end(), _level) == d.KeyCollectedAtLevel.end())
        d.KeyCollectedAtLevel.push_back(_level);
    Storage::Save();
    AnalyticsEvents::KeyReceived(AnalyticsEvents::EARNED_KEYS_BY_LEVEL, count, d.Keys);
}

void GameService::MoveLevelTakingsToEpisode() {
    StorageData& d = Storage::Data();
    d.EpisodeCoins = Counters::Add(d.EpisodeCoins, _coins);
    _coins = 0;
    Storage::Save();
}

int GameService::RewardCoins(int multiplier) {
    const int episode = Storage::Data().EpisodeCoins;
    return Counters::Add(Counters::Multiply(episode, multiplier), -std::int64_t(episode));
}

void GameService::SaveLevelData() {
    StorageData& d = Storage::Data();
    const int earned = Counters::Add(d.EpisodeCoins, _coins);
    // One income report per level; a later call only banks what arrived since.
    if (!_levelBanked || earned > 0)
        AnalyticsEvents::CoinsRecieved(AnalyticsEvents::EARNED_COINS_BY_LEVEL, earned,
                                       Counters::Add(d.Coins, d.EpisodeCoins));
    d.EpisodeCoins = Counters::Add(d.EpisodeCoins, _coins);
    d.Coins = Counters::Add(d.Coins, d.EpisodeCoins);
    d.EpisodeCoins = 0;
    _coins = 0;
    _levelBanked = true;
    Storage::Save();
}

void GameService::PayMultipliedCoins() {
    StorageData& d = Storage::Data();
    d.EpisodeCoins = Counters::Add(d.EpisodeCoins, _coins);  // anything that arrived after the victory is multiplied too
    _coins = 0;
    AnalyticsEvents::CoinsRecieved(AnalyticsEvents::EARNED_COINS_BY_LEVEL, d.EpisodeCoins,
                                   Counters::Add(d.Coins, d.EpisodeCoins));
    AnalyticsEvents::CoinsRecieved(AnalyticsEvents::EARNED_COINS_BY_MULTIPLIER, RewardCoins(_currentMultiplier),
                                   d.Coins);
    d.EpisodeCoins = Counters::Multiply(d.EpisodeCoins, _currentMultiplier);
    d.Coins = Counters::Add(d.Coins, d.EpisodeCoins);
    d.EpisodeCoins = 0;
    _levelBanked = true;
    Storage::Save();
}

void GameService::OnNoThanksButton() {
    SaveLevelData();
    DisableMultiplyButton();
    OnVictoryContinue();
}

void GameService::OnVictoryShopButton() {
    SaveLevelData();
    DisableMultiplyButton();
    Tavro::Engine::IShopService* shop = Services::Shop();
    if (!shop) {
        // Without a shop nothing would ever close it: go straight on.
        OnVictoryContinue();
        return;
    }
    // The shop's close hands the turn back; it replaces whatever was pending (the delayed
    // continue of a paid claim would otherwise load the next level under the shop).
    AfterVictoryChain::HandBack back = _afterVictory->Detour("shop");
    auto token = std::make_shared<engine::EventToken>();
    *token = shop->OnShopClosed().Subscribe([back, token] {
        if (Tavro::Engine::IShopService* s = Services::Shop()) s->OnShopClosed().Unsubscribe(*token);
        back();
    });
}

void GameService::OnAddMoneyButton() {
    IAdsService* ads = Services::Ads();
    if (!ads) return;
    engine::Ref<GameService> self(this);
    ads->ShowRewardedAddCoins([self](bool rewarded) {
        if (!rewarded || !self) return;
        const int amount = Configs::Game.Get().AddCoinsRewardAmount;
        StorageData& d = Storage::Data();
        AnalyticsEvents::CoinsRecieved(AnalyticsEvents::EARNED_COINS_BY_REWARD, amount, d.Coins);
        d.Coins = Counters::Add(d.Coins, amount);
        Storage::Save();
        self->FlyCoinsFromShopButton(amount);
        if (Tavro::Engine::IShopService* shop = Services::Shop()) {
            shop->UpdateItems();
            shop->SelectLastContent();
        }
    });
}

void GameService::OnVictoryContinue() {
    _afterVictory->Continue();
}

const std::string& GameService::CheckForDeathAndReturn(const UnlockMechanicData& entry) {
    if (RemoteData().ForceInsteadDeath && !entry.NoDeathPrefab.empty()) return entry.NoDeathPrefab;
    return entry.Prefab;
}

}  // namespace GameManagement
