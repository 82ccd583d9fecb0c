/*
 * Hides its object at the first swipe after the level's initialisation. Two flags carry the state:
 * waiting for that event, then armed for the swipe. OnEnable and OnDisable subscribe and
 * unsubscribe to match the current state.
 */
#include "src/ui/tutorial/TutorialController.h"

#include "engine/core/GameObject.h"
#include "src/core/GameplayEvents.h"
#include "src/core/ServicesEvents.h"

void TutorialController::OnEnable() {
    if (_armed) {
        GameplayEvents::SausageSwiped.Subscribe(this, &TutorialController::OnSwiped);
        return;
    }
    if (!_waitingForInit) {
        ServicesEvents::OnInit.Subscribe(this, &TutorialController::OnLevelInit);
        _waitingForInit = true;
    }
}

void TutorialController::OnDisable() {
    if (_waitingForInit) ServicesEvents::OnInit.Unsubscribe(this, &TutorialController::OnLevelInit);
    _waitingForInit = false;
    // _armed stays set, so a later OnEnable listens for a swipe directly instead of waiting for
    // another initialisation.
    if (_armed) GameplayEvents::SausageSwiped.Unsubscribe(this, &TutorialController::OnSwiped);
}

void TutorialController::OnLevelInit() {
    // One initialisation is enough; staying subscribed would add another swipe listener at the
    // next one.
    ServicesEvents::OnInit.Unsubscribe(this, &TutorialController::OnLevelInit);
    _waitingForInit = false;
    _armed = true;
    GameplayEvents::SausageSwiped.Subscribe(this, &TutorialController::OnSwiped);
}

void TutorialController::OnSwiped(engine::Vec2) {
    gameObject().SetActive(false);
}
