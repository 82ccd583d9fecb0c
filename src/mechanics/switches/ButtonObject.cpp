/*
 * Maps touches to presses and, at the end of each press, decides whether the cap may come back
 * before firing OnPress.
 */
#include "src/mechanics/switches/ButtonObject.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "src/player/sausage/PlayerController.h"

namespace GameManagement {

void ButtonObject::fields(engine::Fields& f) {
    CapFields(f);
    f("havePressedCount", havePressedCount)("pressedCount", pressedCount);
    f("OnPress", OnPress)("OnRelease", OnRelease);
}

void ButtonObject::methods(engine::Methods<ButtonObject>& m) {
    m("PlayerCollisionStay", &ButtonObject::PlayerCollisionStay);
}

void ButtonObject::PlayerCollisionStay(PlayerController*) {
    if (_pressed) return;
    StartPress();
}

void ButtonObject::OnPressEnd() {
    bool release = true;
    if (havePressedCount) {
        // Starting from 2, the first press leaves 1 and releases; the second leaves 0, so the cap
        // stays down, but OnPress fires both times.
        --pressedCount;
        release = pressedCount > 0;  // a used-up button stays down for the rest of the level
    }
    if (release) StartRelease();
    OnPress.Invoke();
    ShowMaterial(true);
}

}  // namespace GameManagement
