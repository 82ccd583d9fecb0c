// ButtonObject: a pressure button. A sausage touching its cap (through the collision relay's
// "stay" event bound to PlayerCollisionStay) presses it: the cap sinks over its travel time,
// then OnPress fires; the cap comes back once nothing rests on it, then OnRelease fires.
// With havePressedCount the button takes only pressedCount presses and stays down after
// the last.
#pragma once

#include "engine/data/SceneEvent.h"
#include "src/mechanics/switches/ButtonBase.h"

namespace GameManagement {

class ButtonObject final : public ButtonBase {
public:
    static constexpr const char* TypeName = "ButtonObject";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<ButtonObject>& m);

    /// Starts a press unless one is under way (or the cap is still down or coming back).
    void PlayerCollisionStay(PlayerController* player);
    int PressesLeft() const { return pressedCount; }

    engine::SceneEvent<> OnPress;
    engine::SceneEvent<> OnRelease;

private:
    void OnPressEnd() override;
    void OnReleaseEnd() override { OnRelease.Invoke(); }

    bool havePressedCount = false;
    int pressedCount = 1;
};

}  // namespace GameManagement

using GameManagement::ButtonObject;
