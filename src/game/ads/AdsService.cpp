/*
 * Passes the game's advert requests on to the publisher SDK, which is looked up anew for each
 * call. A rewarded request first passes an availability check, then goes to the SDK or, in a debug
 * build, to a routine that answers true after two frames. Watching a placement relies on two maps
 * keyed by its id: one holds the subscribers' event, the other the last known availability, which
 * a polling routine compares with a fresh reading.
 */
#include "src/game/ads/AdsService.h"

#include "engine/core/Time.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"
#include "src/core/Waits.h"
#include "src/core/config/Configs.h"
#include "src/platform/publisher/Publisher.h"

namespace GameManagement {

namespace {
bool IsDebugBuild() {
    return Configs::Game.Get().IsDebug;
}
}  // namespace

void AdsService::Awake() {
    Instance = this;
    Services::Register<IAdsService>(this);
}

void AdsService::Start() {
    if (IPublisherSdk* sdk = Publisher::Sdk()) sdk->ShowBanner();
}

std::string AdsService::PlaceId(AdsPlaces place) {
    switch (place) {
        case AdsPlaces::MultiplyCoins:
            return MULTIPLY_COINS_RV_ID;
        case AdsPlaces::GetCoins:
            return GET_COINS_RV_ID;
        case AdsPlaces::GetItem:
            return GET_ITEM_RV_ID;
        case AdsPlaces::GetKeys:
            return GET_KEYS_RV_ID;
        case AdsPlaces::GetSpin:
            return GET_SPIN_RV_ID;
        case AdsPlaces::SkipLevel:
            return GET_SKIP_RV_ID;
    }
    return "";
}

bool AdsService::IsAvailable(const std::string& id) {
    IPublisherSdk* sdk = Publisher::Sdk();
    return sdk && sdk->IsRewardedAvailable(id);
}

// ---- Interstitial ----------------------------------------------------------------------

void AdsService::ShowLevelStartIntersitial(Action onCloseCallback) {
    // Measured in real time, so a slowed game clock does not stretch the delay. After a reset at
    // 100 s, requests are passed over until the clock is beyond 110 s, and their callback is not
    // run.
    if (engine::Time::realtimeSinceStartup() > _localInterstitalTimer + LocalInterstitalDelay) {
        ShowInterstitial(START_INTERSTITIAL_ID, std::move(onCloseCallback));
        Debug::Log("Show interstitial");
    }
}

void AdsService::ShowInterstitial(const std::string& place, Action onCloseCallback) {
    if (IsDebugBuild()) return;
    IPublisherSdk* sdk = Publisher::Sdk();
    if (!sdk) return;
    sdk->ReportInterstitialOffer(place);
    sdk->ShowInterstitial(place, std::move(onCloseCallback));
    Debug::Log("Show interstitial " + place);
}

void AdsService::ResetLocalIterstitialTimer() {
    _localInterstitalTimer = engine::Time::realtimeSinceStartup();
}

// ---- Rewarded --------------------------------------------------------------------------

bool AdsService::ShowRewardedMuliplyCoins(ActionBool cb) {
    // The result says only whether a show was requested; whether the player earned the reward
    // arrives later through the callback.
    return ShowRewarded(MULTIPLY_COINS_RV_ID, std::move(cb));
}
bool AdsService::ShowRewardedAddCoins(ActionBool cb) {
    return ShowRewarded(GET_COINS_RV_ID, std::move(cb));
}
bool AdsService::ShowRewardedGetItem(ActionBool cb) {
    return ShowRewarded(GET_ITEM_RV_ID, std::move(cb));
}
bool AdsService::ShowRewardedGetKeys(ActionBool cb) {
    return ShowRewarded(GET_KEYS_RV_ID, std::move(cb));
}
bool AdsService::ShowRewardedGetSpin(ActionBool cb) {
    return ShowRewarded(GET_SPIN_RV_ID, std::move(cb));
}
bool AdsService::ShowRewardedSkipLevel(ActionBool cb) {
    return ShowRewarded(GET_SKIP_RV_ID, std::move(cb));
}

bool AdsService::ShowRewarded(const std::string& place, ActionBool onCloseCallback) {
    // Checked before the debug branch, so even a simulated advert needs an SDK that reports the
    // placement as available.
    if (!IsAvailable(place)) {
        Debug::Log("Rewarded not available " + place);
        return false;
    }
    Debug::Log("Show rewarded " + place);
    ShowRewardedStep(place, std::move(onCloseCallback));
    return true;
}

void AdsService::ShowRewardedStep(const std::string& place, ActionBool onCloseCallback) {
    if (IsDebugBuild()) {
        StartRoutine(SimulateRewarded(std::move(onCloseCallback)));
        return;
    }
    if (IPublisherSdk* sdk = Publisher::Sdk()) sdk->ShowRewarded(place, std::move(onCloseCallback));
    Debug::Log("Show interstitial " + place);
}

engine::Routine AdsService::SimulateRewarded(ActionBool onCloseCallback) {
    // The wait lets ShowRewarded return true before the callback runs, so a caller can finish
    // handling that result first.
    co_await WaitForFrames(2);
    Debug::LogFormat("Rewarded Closed {0}", true);
    if (onCloseCallback) onCloseCallback(true);
}

// ---- Availability watching -------------------------------------------------------------

bool AdsService::SubscribeForUpdateAdsStatus(AdsPlaces place, ActionBool callback,
                                             engine::EventToken& token) {
    std::string id = PlaceId(place);
    bool available = IsAvailable(id);
    // An existing entry means a polling routine already runs for this id, so a further subscriber
    // only joins its event.
    auto watched = _adsReachabilityCallbacks.find(id);
    if (watched != _adsReachabilityCallbacks.end()) {
        token = watched->second.Subscribe(std::move(callback));
    } else {
        token = _adsReachabilityCallbacks[id].Subscribe(std::move(callback));
        // Only the first subscriber seeds the stored state. A later one gets a fresh reading as
        // its return value but leaves the stored state alone: if that is false and the reading is
        // true, the next poll still sees the change and tells the earlier subscribers.
        _currentAdsReachabilityStates[id] = available;
        StartRoutine(PollReachability(id));
    }
    return available;
}

void AdsService::UnSubscribeForUpdateAdsStatus(AdsPlaces place, engine::EventToken token) {
    auto watched = _adsReachabilityCallbacks.find(PlaceId(place));
    // The entry stays after its last subscriber leaves; the poll goes on, and a later subscriber
    // reuses it instead of starting a second one.
    if (watched != _adsReachabilityCallbacks.end()) watched->second.Unsubscribe(token);
}

// Takes the id by value because the coroutine outlives the caller's local string.
engine::Routine AdsService::PollReachability(std::string id) {
    for (;;) {
        co_await engine::RealSeconds(CheckAdsReachabilityTime);
        bool available = IsAvailable(id);
        if (available == _currentAdsReachabilityStates[id]) continue;
        // Stored first: a callback that asks for the state again sees the new one.
        _currentAdsReachabilityStates[id] = available;
        // A std::map reference stays valid when entries are added, so a callback that starts
        // watching another placement does not invalidate it.
        const engine::Event<bool>& callbacks = _adsReachabilityCallbacks[id];
        if (callbacks.HasSubscribers()) callbacks.Raise(available);
    }
}

}  // namespace GameManagement
