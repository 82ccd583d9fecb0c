/*
 * Turns game events into publisher SDK reports and mirrors them in the debug log, which is written
 * with or without an SDK. Progression events carry a level, taken from the game service when there
 * is one and otherwise from the level remembered at game start. Item events carry the number of
 * unlocked items and a source derived from the cost type, with gifts counted as free.
 */
#include "src/game/analytics/AnalyticsEvents.h"

#include <cmath>

#include "src/content/ShopUtils.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"
#include "src/core/storage/Storage.h"
#include "src/game/ads/AdsService.h"
#include "src/platform/publisher/Publisher.h"

namespace {

const char* StatusName(AnalyticsEvents::ProgressionStatus status) {
    switch (status) {
        case AnalyticsEvents::ProgressionStatus::Start:
            return "Start";
        case AnalyticsEvents::ProgressionStatus::Fail:
            return "Fail";
        case AnalyticsEvents::ProgressionStatus::Complete:
            return "Complete";
    }
    return "Start";
}

/// The cost type's name as the log shows it.
std::string CostTypeName(ContentDataCostType type) {
    // Switches on the number so that a value with no name here is still logged, as its digits: 7
    // gives "7".
    switch (static_cast<int>(type)) {
        case 0:
            return "None";
        case 1:
            return "Currency";
        case 2:
            return "Ads";
        case 3:
            return "IAP";
    }
    return std::to_string(static_cast<int>(type));
}

// Callers pass AdsService's placement ids, so an offer is reported under the same id that its
// rewarded advert is requested with.
void RewardShown(const char* placement, const char* line) {
    if (IPublisherSdk* sdk = Publisher::Sdk()) sdk->ReportRewardedOffer(placement);
    Debug::Log(line);
}

}  // namespace

void AnalyticsEvents::GameStartEvent() {
    // Must be set before PlayedLevel is called, which falls back on it when no game service is
    // registered.
    _startedLevel = Tavro::Storage::Storage::Data().Level;
    SendProgression(ProgressionStatus::Start, PlayedLevel());
}

int AnalyticsEvents::PlayedLevel() const {
    if (IGameService* game = Services::Game()) return game->Level();
    // Zero or below means no start was recorded. With 5 remembered and 6 already in storage, the
    // answer stays 5.
    return _startedLevel > 0 ? _startedLevel : Tavro::Storage::Storage::Data().Level;
}

void AnalyticsEvents::SendProgression(ProgressionStatus status, int level) {
    Debug::LogFormat("Analytics:ProgressionEvent: {0},{1}", StatusName(status), level);
    IPublisherSdk* sdk = Publisher::Sdk();
    if (!sdk) return;
    switch (status) {
        case ProgressionStatus::Start:
            sdk->LevelStarted(level);
            break;
        case ProgressionStatus::Fail:
            sdk->LevelFailed(level, 0);
            break;
        case ProgressionStatus::Complete:
            sdk->LevelCompleted(level, 0);
            break;
    }
}

void AnalyticsEvents::CustomEvent(const std::string& place) {
    if (IPublisherSdk* sdk = Publisher::Sdk()) sdk->CustomEvent(place, {});
    Debug::LogFormat("Analytics:CustomEvent: {0}", place);
}

void AnalyticsEvents::CoinsRecieved(const std::string& place, int amount, int currentTotal) {
    if (IPublisherSdk* sdk = Publisher::Sdk()) sdk->SoftCurrencyIncome(amount, currentTotal, place);
    Debug::LogFormat("Analytics:CoinsReceived: {0},{1},{2}", place, amount, currentTotal);
}

void AnalyticsEvents::KeyReceived(const std::string& place, int amount, int currentTotal) {
    // Only the place reaches the SDK, as a custom event; the amount and total go to the log alone.
    CustomEvent(place);
    Debug::LogFormat("Analytics:KeysReceived: {0},{1},{2}", place, amount, currentTotal);
}

void AnalyticsEvents::TrackItemBought(const AnalyticsItem& item, int totalMoney) {
    // Rounds down for the SDK: a cost of 99.9 is sent as 99, while the log keeps the unrounded
    // value.
    int cost = int(std::floor(item.Cost));
    if (IPublisherSdk* sdk = Publisher::Sdk()) sdk->SoftCurrencySpend(cost, totalMoney, item.Name);
    // A purchase is reported as a spend and then as a gain. Passing false keeps the source tied to
    // the cost type, so a currency item counts as SOURCE_CURRENCY.
    TrackItemUnlocked(item, false);
    Debug::LogFormat("Analytics:ItemBought: {0},{1},{2},{3}", item.Name, item.Cost,
                     CostTypeName(item.CostType), totalMoney);
}

int AnalyticsEvents::SourceOf(ContentDataCostType costType) {
    switch (static_cast<int>(costType)) {
        case 1:
            return SOURCE_CURRENCY;  // Currency
        case 2:
            return SOURCE_ADS;  // Ads
    }
    return SOURCE_FREE;
}

void AnalyticsEvents::TrackItemUnlocked(const AnalyticsItem& item, bool isGift) {
    // Read at the moment of the call, so the caller's order matters:
    // GameService::TakeUnlockedContent reports the item before it asks the shop to unlock it.
    int count = ShopUtils::UnlockedCount();
    // The gift flag overrides the cost type: an advert-priced item gives SOURCE_FREE when it is
    // set and SOURCE_ADS when it is not.
    int source = isGift ? SOURCE_FREE : SourceOf(item.CostType);
    if (IPublisherSdk* sdk = Publisher::Sdk()) sdk->ItemGained(item.Name, count, source);
    Debug::LogFormat("Analytics:ItemUnlocked: {0},{1},{2}", item.Name, count, source);
}

void AnalyticsEvents::TrackItemRewardLoss(const AnalyticsItem& item) {
    int count = ShopUtils::UnlockedCount();
    // A loss has no gift flag, so the source follows from the cost type alone.
    int source = SourceOf(item.CostType);
    if (IPublisherSdk* sdk = Publisher::Sdk()) sdk->ItemLost(item.Name, count, source);
    Debug::LogFormat("Analytics:ItemLoss: {0},{1},{2}", item.Name, count, source);
}

void AnalyticsEvents::TrackCoinsRewardShown() {
    RewardShown(GameManagement::AdsService::GET_COINS_RV_ID, "Analytics:CoinsRewardShown");
}
void AnalyticsEvents::TrackItemRewardShown() {
    RewardShown(GameManagement::AdsService::GET_ITEM_RV_ID, "Analytics:ItemRewardShown");
}
void AnalyticsEvents::TrackKeysRewardShown() {
    RewardShown(GameManagement::AdsService::GET_KEYS_RV_ID, "Analytics:KeysRewardShown");
}
void AnalyticsEvents::TrackFortuneSpinRewardShown() {
    RewardShown(GameManagement::AdsService::GET_SPIN_RV_ID, "Analytics:FortuneSpinRewardShown");
}

