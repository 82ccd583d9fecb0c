// Advert placements: the level-start interstitial and the six rewarded adverts.
#pragma once

#include "engine/core/Event.h"
#include "engine/data/FieldsFwd.h"
#include "src/core/services/Callbacks.h"

/// The placements that buttons can watch, in the order of their rewarded ids.
enum class AdsPlaces { MultiplyCoins = 0, GetCoins = 1, GetItem = 2, GetKeys = 3, GetSpin = 4, SkipLevel = 5 };

/// Placement names as scene files write them ("_adPlace": "MultiplyCoins").
template <>
struct engine::EnumNames<AdsPlaces> {
    static constexpr bool defined = true;
    static constexpr std::pair<AdsPlaces, const char*> names[] = {
        {AdsPlaces::MultiplyCoins, "MultiplyCoins"}, {AdsPlaces::GetCoins, "GetCoins"},
        {AdsPlaces::GetItem, "GetItem"},             {AdsPlaces::GetKeys, "GetKeys"},
        {AdsPlaces::GetSpin, "GetSpin"},             {AdsPlaces::SkipLevel, "SkipLevel"},
    };
};

class IAdsService {
public:
    virtual ~IAdsService() = default;
    virtual void ShowLevelStartIntersitial(Action onCloseCallback) = 0;
    /// Each rewarded operation returns whether an advert is being shown.
    virtual bool ShowRewardedMuliplyCoins(ActionBool onCloseCallback) = 0;
    virtual bool ShowRewardedAddCoins(ActionBool onCloseCallback) = 0;
    virtual bool ShowRewardedGetItem(ActionBool onCloseCallback) = 0;
    virtual bool ShowRewardedGetKeys(ActionBool onCloseCallback) = 0;
    virtual bool ShowRewardedGetSpin(ActionBool onCloseCallback) = 0;
    virtual bool ShowRewardedSkipLevel(ActionBool onCloseCallback) = 0;
    /// Watches a placement's availability; returns the current one. `token` receives the
    /// subscription that UnSubscribeForUpdateAdsStatus removes.
    virtual bool SubscribeForUpdateAdsStatus(AdsPlaces place, ActionBool callback, engine::EventToken& token) = 0;
    virtual void UnSubscribeForUpdateAdsStatus(AdsPlaces place, engine::EventToken token) = 0;
    virtual void ResetLocalIterstitialTimer() = 0;
};
