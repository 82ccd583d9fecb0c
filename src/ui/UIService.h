// UIService: the screen registry's face among the game-event listeners: every screen is
// hidden (bar those that opt out) when a level is initialised.
#pragma once

#include "engine/data/FieldsFwd.h"
#include "src/core/GameEventsListener.h"
#include "src/core/services/IUIController.h"

class UIService final : public GameEventsListener {
public:
    static constexpr const char* TypeName = "UIService";
    void fields(engine::Fields&) {}
    /// The registry (the UI controller's single instance), or null.
    static IUIController* Instance();

private:
    void GameInitEvent() override;
};
