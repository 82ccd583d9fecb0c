/*
 * Fires one event when a sausage enters the trigger and another at the next swipe, then arms
 * itself again. The swipe handler is attached only between those two moments.
 */
#include "src/mechanics/minigames/TriggerEvent.h"

#include "engine/data/FieldCodecs.h"
#include "src/core/GameplayEvents.h"
#include "src/mechanics/minigames/SausageOfCollider.h"

void TriggerEvent::OnTriggerEnter(engine::Collider& other) {
    // Bots count as sausages here; further entries are ignored until a swipe.
    if (_triggered || !minigames::SausageOf(other)) return;
    _triggered = true;
    TriggerEnterEvent.Invoke();
    if (_subscribed) return;
    _swipeToken = GameplayEvents::SausageSwiped.Subscribe(this, [this](engine::Vec2 d) { OnSwiped(d); });
    _subscribed = true;
}

void TriggerEvent::OnSwiped(engine::Vec2) {
    // State is reset before the event fires, so its handlers find the trigger armed again.
    Unsubscribe();
    _triggered = false;
    SwipeEvent.Invoke();
}

void TriggerEvent::Unsubscribe() {
    if (!_subscribed) return;
    GameplayEvents::SausageSwiped.Unsubscribe(_swipeToken);
    _subscribed = false;
}

// The hub outlives the level: a handler left behind would pile up with every reload.
void TriggerEvent::OnDestroy() { Unsubscribe(); }

void TriggerEvent::fields(engine::Fields& f) {
    f("TriggerEnterEvent", TriggerEnterEvent)("SwipeEvent", SwipeEvent);
}
