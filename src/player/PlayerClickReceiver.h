// PlayerClickReceiver: the bridge from the gameplay touch surface to the gameplay hub.
// The surface's press, drag and release are bound to its three operations in the UI scene
// and carry the pointer's data; a scene without that surface can let it listen to the
// touch input service instead. The first finger down drives the swipe, whatever its id
// (a touch screen numbers its fingers from 1, the mouse is 0); other fingers are ignored
// until it is lifted. Touches are dropped while the cameras play a scripted transition.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"
#include "engine/ui/PointerEventData.h"

namespace PlayerInput {

class PlayerClickReceiver final : public engine::Component {
public:
    static constexpr const char* TypeName = "PlayerClickReceiver";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<PlayerClickReceiver>& m);

    void OnPlayerClick(const engine::ui::PointerEventData& e) { Press(e.pointerId, e.position); }
    void OnPlayerHold(const engine::ui::PointerEventData& e) { Hold(e.pointerId, e.position); }
    void OnPlayerEndClick(const engine::ui::PointerEventData& e) { Release(e.pointerId, e.position); }

    /// The finger driving the swipe now; -1 when none.
    int DrivingFinger() const { return _finger; }

private:
    // The input service reports the first touch only; it stands for one finger of its own.
    static constexpr int INPUT_SERVICE_FINGER = -2;

    void OnEnable() override;
    void OnDisable() override;
    void Press(int finger, engine::Vec2 point);
    void Hold(int finger, engine::Vec2 point);
    void Release(int finger, engine::Vec2 point);
    void Pressed(engine::Vec2 p) { Press(INPUT_SERVICE_FINGER, p); }
    void Held(engine::Vec2 p) { Hold(INPUT_SERVICE_FINGER, p); }
    // The service's release carries no position: the finger left where it was last held.
    void Released(engine::Vec2) { Release(INPUT_SERVICE_FINGER, _lastPoint); }
    static bool InTransition();

    bool _listenToInputService = false;
    bool _listening = false;
    int _finger = -1;
    engine::Vec2 _lastPoint{0, 0};
};

}  // namespace PlayerInput
