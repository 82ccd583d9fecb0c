// GameEventsListener: a component base that receives the five level-life moments. It
// subscribes its hooks when created and removes them when destroyed.
#pragma once

#include "engine/core/Component.h"

class GameEventsListener : public engine::Component {
protected:
    /// Subscribes GameInitEvent, GameStartEvent, GameDeInitEvent, GameVictoryEvent and
    /// GameDefeatEvent, in this order. Derived classes that override it call it.
    void Awake() override;
    /// Removes the same five, in the same order.
    void OnDestroy() override;

    virtual void GameInitEvent() {}
    virtual void GameStartEvent() {}
    virtual void GameDeInitEvent() {}
    virtual void GameVictoryEvent(bool /*isStage*/) {}
    virtual void GameDefeatEvent() {}

private:
    void OnInitHook() { GameInitEvent(); }
    void OnStartHook() { GameStartEvent(); }
    void OnDeInitHook() { GameDeInitEvent(); }
    void OnVictoryHook(bool isStage) { GameVictoryEvent(isStage); }
    void OnDefeatHook() { GameDefeatEvent(); }
};
