// AnalyticsEvents: reports the player's progress and economy to the analytics part of the
// publisher SDK and writes every report to the log ("Analytics:..." lines). The component
// turns the level moments into progression events; the static operations are called by
// the economy code wherever coins, keys or items change hands.
#pragma once

#include <string>

#include "src/core/GameEventsListener.h"

enum class ContentDataCostType : int;

/// What the analytics need to know of a catalogue item.
struct AnalyticsItem {
    std::string Name;
    float Cost = 0;
    ContentDataCostType CostType{};
};

class AnalyticsEvents final : public GameEventsListener {
public:
    static constexpr const char* TypeName = "AnalyticsEvents";

    static constexpr const char* EARNED_COINS_BY_LEVEL = "earned_coins_by_level";
    static constexpr const char* EARNED_COINS_BY_MULTIPLIER = "earned_coins_by_multiplier";
    static constexpr const char* EARNED_COINS_BY_REWARD = "earned_coins_by_reward";
    static constexpr const char* EARNED_COINS_BY_FORTUNE = "earned_coins_by_fortune";
    static constexpr const char* EARNED_COINS_BY_CHESTROOM = "earned_coins_by_chestroom";
    static constexpr const char* EARNED_COINS_BY_GIFTBOX = "earned_coins_by_giftbox";
    static constexpr const char* EARNED_KEYS_BY_LEVEL = "earned_keys_by_level";
    static constexpr const char* EARNED_KEYS_BY_REWARD = "earned_keys_by_reward";
    static constexpr const char* SHOP_OPENED = "shop_opened";

    enum class ProgressionStatus { Start = 0, Fail = 1, Complete = 2 };

    /// Item source codes of the item events.
    static constexpr int SOURCE_FREE = 1;
    static constexpr int SOURCE_ADS = 2;
    static constexpr int SOURCE_CURRENCY = 3;

    /// Sends the custom event `place`.
    static void CustomEvent(const std::string& place);
    /// Sends a soft-currency income of `amount` at `place`, the total being `currentTotal`.
    static void CoinsRecieved(const std::string& place, int amount, int currentTotal);
    /// Keys earned at `place`: sent as the custom event `place`.
    static void KeyReceived(const std::string& place, int amount, int currentTotal);
    /// An item bought with coins: the spending, then the item gained.
    static void TrackItemBought(const AnalyticsItem& item, int totalMoney);
    /// An item came into the player's hands (a gift counts as free).
    static void TrackItemUnlocked(const AnalyticsItem& item, bool isGift);
    /// An item given by a reward was taken back.
    static void TrackItemRewardLoss(const AnalyticsItem& item);
    static void TrackCoinsRewardShown();
    static void TrackItemRewardShown();
    static void TrackKeysRewardShown();
    static void TrackFortuneSpinRewardShown();

    /// The source code of an item that was not a gift, from its cost type.
    static int SourceOf(ContentDataCostType costType);

    /// Logs and sends one progression event for `level`.
    static void SendProgression(ProgressionStatus status, int level);

protected:
    void GameStartEvent() override;
    void GameDefeatEvent() override { SendProgression(ProgressionStatus::Fail, PlayedLevel()); }
    void GameVictoryEvent(bool /*isStage*/) override {
        SendProgression(ProgressionStatus::Complete, PlayedLevel());
    }

private:
    /// The game service's level; without one, the saved level when the level started
    /// (a victory moves the saved number on before this listener hears of it).
    int PlayedLevel() const;

    int _startedLevel = 0;
};
