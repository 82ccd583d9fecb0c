// PlayerClickReceiver: the bridge from the gameplay touch surface to the game service.
// The surface's press, hold and release are bound to its three operations in the UI
// scene; a scene without that surface can let it listen to the touch input service
// instead. Touches are dropped while the cameras play a scripted transition.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"

namespace PlayerInput {

class PlayerClickReceiver final : public engine::Component {
public:
    static constexpr const char* TypeName = "PlayerClickReceiver";
    void fields(engine::Fields& f) { f("_listenToInputService", _listenToInputService); }
    static void methods(engine::Methods<PlayerClickReceiver>& m) {
        m("OnPlayerClick", &PlayerClickReceiver::OnPlayerClick);
        m("OnPlayerHold", &PlayerClickReceiver::OnPlayerHold);
        m("OnPlayerEndClick", &PlayerClickReceiver::OnPlayerEndClick);
    }

    void OnPlayerClick();
    void OnPlayerHold();
    void OnPlayerEndClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Pressed(engine::Vec2) { OnPlayerClick(); }
    void Held(engine::Vec2) { OnPlayerHold(); }
    void Released(engine::Vec2) { OnPlayerEndClick(); }
    static bool InTransition();

    bool _listenToInputService = false;
    bool _listening = false;
};

}  // namespace PlayerInput
