/*
 * Keeps the button's two looks in step with whether an advert can play at its placement. Enabling
 * subscribes to the advert service, and disabling ends that. The immediate answer and later
 * updates both go through Apply, which stores the state and swaps the looks before it tells
 * listeners.
 */
#include "src/ui/RewardButton.h"

#include "engine/data/FieldCodecs.h"
#include "src/core/Services.h"

void RewardButton::OnEnable() {
    IAdsService* ads = Services::Ads();
    if (!ads) {
        Apply(_available);  // no advert service yet: keep the look it has
        return;
    }
    _watched = ads;
    // The callback holds a Ref, so a call that comes after the button is destroyed does nothing.
    engine::Ref<RewardButton> self(this);
    bool now = ads->SubscribeForUpdateAdsStatus(
        _adPlace,
        [self](bool available) {
            if (self) self->Apply(available);
        },
        _token);
    Apply(now);
}

void RewardButton::OnDisable() {
    // Leave the service subscribed to, and only while it still exists.
    if (_watched && Services::Ads() == _watched) _watched->UnSubscribeForUpdateAdsStatus(_adPlace, _token);
    _watched = nullptr;
}

void RewardButton::Apply(bool available) {
    _available = available;
    if (_reachabilityObject) _reachabilityObject->SetActive(available);
    if (_notReachabilityObject) _notReachabilityObject->SetActive(!available);
    OnAvailability.Raise(available);
}

void RewardButton::fields(engine::Fields& f) {
    f("_adPlace", _adPlace)("_reachabilityObject", _reachabilityObject);
    f("_notReachabilityObject", _notReachabilityObject);
}
