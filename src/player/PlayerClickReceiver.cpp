/*
 * Narrows touches down to one driving finger and passes them on as the TouchStarted, TouchHeld and
 * TouchEnded events. Scene bindings and the input service both end in Press, Hold and Release,
 * which share the finger slot `_finger`.
 */
#include "src/player/PlayerClickReceiver.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/GameplayEvents.h"
#include "src/core/Services.h"
#include "src/player/camera/IGameCameras.h"

namespace PlayerInput {

// With no current cameras there is no transition, so touches pass.
bool PlayerClickReceiver::InTransition() {
    IGameCameras* cameras = GameCamerasRegistry::Current();
    return cameras && cameras->IsCameraTransition();
}

void PlayerClickReceiver::Press(int finger, engine::Vec2 point) {
    // A press dropped during a transition does not take the slot, so its holds and release stay
    // ignored even after the transition ends.
    if (_finger != -1 || InTransition()) return;
    _finger = finger;
    _lastPoint = point;
    GameplayEvents::TouchStarted.Raise(point);
}

void PlayerClickReceiver::Hold(int finger, engine::Vec2 point) {
    if (finger != _finger) return;
    // Stored before the transition check, because Released uses it as the place where the finger
    // left.
    _lastPoint = point;
    if (InTransition()) return;
    GameplayEvents::TouchHeld.Raise(point);
}

void PlayerClickReceiver::Release(int finger, engine::Vec2 point) {
    if (finger != _finger) return;
    // Freed before the transition check; otherwise a finger lifted during a transition would block
    // every later press.
    _finger = -1;
    if (InTransition()) return;
    GameplayEvents::TouchEnded.Raise(point);
}

void PlayerClickReceiver::OnEnable() {
    if (!_listenToInputService) return;
    IInputService* input = Services::Input();
    if (!input) return;
    input->OnPressed().Subscribe(this, &PlayerClickReceiver::Pressed);
    input->OnHold().Subscribe(this, &PlayerClickReceiver::Held);
    input->OnReleased().Subscribe(this, &PlayerClickReceiver::Released);
    // Set only once subscribed, so OnDisable skips the unsubscribing when OnEnable left early.
    _listening = true;
}

void PlayerClickReceiver::OnDisable() {
    _finger = -1;  // a surface switched off mid-swipe never hears that finger's release
    if (!_listening) return;
    if (IInputService* input = Services::Input()) {
        input->OnPressed().Unsubscribe(this, &PlayerClickReceiver::Pressed);
        input->OnHold().Unsubscribe(this, &PlayerClickReceiver::Held);
        input->OnReleased().Unsubscribe(this, &PlayerClickReceiver::Released);
    }
    _listening = false;
}

}  // namespace PlayerInput

void PlayerInput::PlayerClickReceiver::fields(engine::Fields& f) { f("_listenToInputService", _listenToInputService); }

// Scene bindings find the operations by these strings, so a renamed method must keep its string.
void PlayerInput::PlayerClickReceiver::methods(engine::Methods<PlayerClickReceiver>& m) {
    m("OnPlayerClick", &PlayerClickReceiver::OnPlayerClick);
    m("OnPlayerHold", &PlayerClickReceiver::OnPlayerHold);
    m("OnPlayerEndClick", &PlayerClickReceiver::OnPlayerEndClick);
}
