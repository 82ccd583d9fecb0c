// AdsService: where and when the game asks for adverts. It names every placement with a
// fixed id, shows the level-start interstitial (held back for a while after a reset) and
// the six rewarded adverts, reports each outcome to the caller's callback, keeps buttons
// informed when a placement's availability changes (one polling routine per watched
// placement, shared by all its watchers), and simulates rewarded adverts in debug builds.
// The publisher SDK does the showing.
#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/core/services/IAdsService.h"

class IPublisherSdk;

namespace GameManagement {

class AdsService final : public engine::Component, public IAdsService {
public:
    static constexpr const char* TypeName = "AdsService";
    static inline engine::Ref<AdsService> Instance;

    using AdsPlaces = ::AdsPlaces;

    static constexpr const char* START_INTERSTITIAL_ID = "ad_interstitial_levelStart";
    static constexpr const char* MULTIPLY_COINS_RV_ID = "ad_rewarded_multiply_coins_on_complete";
    static constexpr const char* GET_COINS_RV_ID = "ad_rewarded_get_coins_in_shop";
    static constexpr const char* GET_ITEM_RV_ID = "ad_rewarded_get_item_in_shop";
    static constexpr const char* GET_KEYS_RV_ID = "ad_rewarded_get_keys_in_chestsroom";
    static constexpr const char* GET_SPIN_RV_ID = "ad_rewarded_get_spin_in_fortune";
    static constexpr const char* GET_SKIP_RV_ID = "ad_rewarded_get_skip_level";

    /// Real seconds between two availability checks of a watched placement.
    static constexpr float CheckAdsReachabilityTime = 1.0f;
    /// Real seconds after ResetLocalIterstitialTimer during which level starts show none.
    static constexpr float LocalInterstitalDelay = 10.0f;

    /// The rewarded id of `place`; the empty id for a value outside the enumeration.
    static std::string PlaceId(AdsPlaces place);

    void ShowLevelStartIntersitial(Action onCloseCallback) override;
    bool ShowRewardedMuliplyCoins(ActionBool onCloseCallback) override;
    bool ShowRewardedAddCoins(ActionBool onCloseCallback) override;
    bool ShowRewardedGetItem(ActionBool onCloseCallback) override;
    bool ShowRewardedGetKeys(ActionBool onCloseCallback) override;
    bool ShowRewardedGetSpin(ActionBool onCloseCallback) override;
    bool ShowRewardedSkipLevel(ActionBool onCloseCallback) override;
    bool SubscribeForUpdateAdsStatus(AdsPlaces place, ActionBool callback,
                                     engine::EventToken& token) override;
    void UnSubscribeForUpdateAdsStatus(AdsPlaces place, engine::EventToken token) override;
    void ResetLocalIterstitialTimer() override;

    /// Number of placements with a polling routine (tests).
    std::size_t WatchedPlacements() const { return _adsReachabilityCallbacks.size(); }

private:
    void Awake() override;
    void Start() override;

    /// Asks for the rewarded advert `place`; false (and nothing else) when none is available.
    bool ShowRewarded(const std::string& place, ActionBool onCloseCallback);
    void ShowInterstitial(const std::string& place, Action onCloseCallback);
    void ShowRewardedStep(const std::string& place, ActionBool onCloseCallback);
    engine::Routine SimulateRewarded(ActionBool onCloseCallback);
    engine::Routine PollReachability(std::string id);
    static bool IsAvailable(const std::string& id);

    float _localInterstitalTimer = -2147483648.0f;  // -2^31: the first level start is never held back
    std::map<std::string, engine::Event<bool>> _adsReachabilityCallbacks;
    std::map<std::string, bool> _currentAdsReachabilityStates;
};

}  // namespace GameManagement
