// TutorialController: a level's hint object (how to play). It shows until the player's
// first swipe of the level, then switches its own object off. It starts listening for the
// swipe once the level is initialised, so a swipe from an earlier level cannot hide it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/FieldsFwd.h"

class TutorialController final : public engine::Component {
public:
    static constexpr const char* TypeName = "TutorialController";
    void fields(engine::Fields&) {}

    /// Listening for the first swipe (the level has been initialised).
    bool Armed() const { return _armed; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelInit();
    void OnSwiped(engine::Vec2 direction);

    bool _waitingForInit = false;
    bool _armed = false;
};
