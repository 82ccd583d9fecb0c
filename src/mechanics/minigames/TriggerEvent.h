// TriggerEvent: reports a sausage arriving in its trigger, then the next swipe. Each arrival
// is followed by exactly one swipe report, and the trigger re-arms only after that swipe
// (a breakable uses the pair to let the sausage in until it swipes away).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"

class TriggerEvent final : public engine::Component {
public:
    static constexpr const char* TypeName = "TriggerEvent";
    void fields(engine::Fields& f);

    engine::SceneEvent<> TriggerEnterEvent;
    engine::SceneEvent<> SwipeEvent;

    /// A sausage arrived and no swipe has followed yet.
    bool Triggered() const { return _triggered; }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;
    void OnSwiped(engine::Vec2 direction);
    void Unsubscribe();

    bool _triggered = false;
    engine::EventToken _swipeToken{};
    bool _subscribed = false;
};
