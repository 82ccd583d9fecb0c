#include "src/mechanics/switches/ButtonListObject.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "src/player/sausage/PlayerController.h"

namespace GameManagement {

void ButtonListObject::fields(engine::Fields& f) {
    CapFields(f);
    f("isCyclic", isCyclic)("OnPress", OnPress);
}

void ButtonListObject::methods(engine::Methods<ButtonListObject>& m) {
    m("PlayerCollisionStay", &ButtonListObject::PlayerCollisionStay);
}

bool ButtonListObject::CanPress() const {
    // The index stays on the last entry once a list that is not cyclic has fired it, so the
    // index alone would still say "yes".
    int n = int(OnPress.size());
    if (n == 0) return false;
    if (isCyclic) return true;
    return _pressedCount < n && !_exhausted;
}

void ButtonListObject::PlayerCollisionStay(PlayerController*) {
    if (_pressed || !CanPress()) return;
    StartPress();
}

void ButtonListObject::OnPressEnd() {
    int n = int(OnPress.size());
    if (_pressedCount < n) OnPress[std::size_t(_pressedCount)].Invoke();
    if (isCyclic) {
        _pressedCount = _pressedCount == n - 1 ? 0 : _pressedCount + 1;
        StartRelease();
    } else if (_pressedCount < n - 1) {
        ++_pressedCount;
        StartRelease();
    } else {
        _exhausted = true;  // after the last entry the button stays down
    }
    ShowMaterial(true);
}

}  // namespace GameManagement
