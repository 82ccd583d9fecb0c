// RewardButton: an advert-paid button that shows whether its advert can play. While shown
// it follows the advert service's availability of its placement: available shows the
// reachable look (the "play" badge), unavailable the unreachable one (the "no video"
// badge). Others may listen to the changes through OnAvailability.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/core/services/IAdsService.h"

class RewardButton final : public engine::Component {
public:
    static constexpr const char* TypeName = "RewardButton";
    void fields(engine::Fields& f);

    /// Raised with each availability the button shows (the first one when it is shown).
    engine::Event<bool> OnAvailability;

    /// The availability shown last (true before any answer).
    bool Available() const { return _available; }
    /// Whether the button is watching its placement (shown, with an advert service).
    bool Watching() const { return _watched != nullptr; }
    AdsPlaces Place() const { return _adPlace; }
    void SetPlace(AdsPlaces place) { _adPlace = place; }
    /// The looks shown while its advert can play and while it cannot.
    void SetObjects(engine::GameObject* reachable, engine::GameObject* notReachable) {
        _reachabilityObject = reachable;
        _notReachabilityObject = notReachable;
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply(bool available);

    AdsPlaces _adPlace = AdsPlaces::MultiplyCoins;
    engine::Ref<engine::GameObject> _reachabilityObject, _notReachabilityObject;
    bool _available = true;
    IAdsService* _watched = nullptr;  // the service subscribed to, so the same one is left
    engine::EventToken _token;
};
