#include "src/player/PlayerClickReceiver.h"

#include "src/core/Services.h"
#include "src/player/camera/GameCameras.h"

namespace PlayerInput {

bool PlayerClickReceiver::InTransition() {
    GameCameras* cameras = GameCameras::Instance;
    return cameras && cameras->IsCameraTransition();
}

void PlayerClickReceiver::OnPlayerClick() {
    if (InTransition()) return;
    if (IGameService* game = Services::Game()) game->PlayerStartedClick();
}

void PlayerClickReceiver::OnPlayerHold() {
    if (InTransition()) return;
    if (IGameService* game = Services::Game()) game->PlayerHold();
}

void PlayerClickReceiver::OnPlayerEndClick() {
    if (InTransition()) return;
    if (IGameService* game = Services::Game()) game->PlayerEndedClick();
}

void PlayerClickReceiver::OnEnable() {
    if (!_listenToInputService) return;
    IInputService* input = Services::Input();
    if (!input) return;
    input->OnPressed().Subscribe(this, &PlayerClickReceiver::Pressed);
    input->OnHold().Subscribe(this, &PlayerClickReceiver::Held);
    input->OnReleased().Subscribe(this, &PlayerClickReceiver::Released);
    _listening = true;
}

void PlayerClickReceiver::OnDisable() {
    if (!_listening) return;
    if (IInputService* input = Services::Input()) {
        input->OnPressed().Unsubscribe(this, &PlayerClickReceiver::Pressed);
        input->OnHold().Unsubscribe(this, &PlayerClickReceiver::Held);
        input->OnReleased().Unsubscribe(this, &PlayerClickReceiver::Released);
    }
    _listening = false;
}

}  // namespace PlayerInput
