/*
 * Ties a component to the static ServicesEvents hub for the time between Awake and OnDestroy. A
 * raised event reaches a private hook, which calls the matching virtual method.
 */
#include "src/core/GameEventsListener.h"

#include "src/core/ServicesEvents.h"

void GameEventsListener::Awake() {
    ServicesEvents::OnInit.Subscribe(this, &GameEventsListener::OnInitHook);
    ServicesEvents::OnStartGame.Subscribe(this, &GameEventsListener::OnStartHook);
    ServicesEvents::OnDeInit.Subscribe(this, &GameEventsListener::OnDeInitHook);
    ServicesEvents::OnVictory.Subscribe(this, &GameEventsListener::OnVictoryHook);
    ServicesEvents::OnDefeat.Subscribe(this, &GameEventsListener::OnDefeatHook);
}

// Must mirror Awake: a subscription left behind would call into a destroyed object.
void GameEventsListener::OnDestroy() {
    ServicesEvents::OnInit.Unsubscribe(this, &GameEventsListener::OnInitHook);
    ServicesEvents::OnStartGame.Unsubscribe(this, &GameEventsListener::OnStartHook);
    ServicesEvents::OnDeInit.Unsubscribe(this, &GameEventsListener::OnDeInitHook);
    ServicesEvents::OnVictory.Unsubscribe(this, &GameEventsListener::OnVictoryHook);
    ServicesEvents::OnDefeat.Unsubscribe(this, &GameEventsListener::OnDefeatHook);
}
