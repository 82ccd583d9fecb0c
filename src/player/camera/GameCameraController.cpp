/*
 * Sets the virtual camera's orthographic size and field of view once, at Start, from the screen's
 * height divided by its width.
 */
#include "src/player/camera/GameCameraController.h"

#include "engine/data/FieldCodecs.h"
#include "engine/input/Input.h"
#include "src/core/Utils.h"

void GameCameraController::LensFor(float aspect, float& orthographicSize, float& fieldOfView) {
    float a = Utils::Clamp(aspect, ReferenseMinAspectRatio, ReferenseMaxAspectRatio);
    // Because of the clamp, k stays within 0 to 1. An aspect of 1.9 gives k = 0.5, so size 27 and
    // field of view 48.5; 1.5 counts as 1.7 and gives 24 and 42.
    float k = (a - ReferenseMinAspectRatio) / (ReferenseMaxAspectRatio - ReferenseMinAspectRatio);
    orthographicSize = ReferenseMinOrtoSize + k * (ReferenseMaxOrtoSize - ReferenseMinOrtoSize);
    fieldOfView = ReferenseMinFieldOfView + k * (ReferenseMaxFieldOfView - ReferenseMinFieldOfView);
}

void GameCameraController::Start() {
    if (!_gameCamera) return;
    float aspect = float(engine::Screen::height()) / float(engine::Screen::width());
    LensFor(aspect, _gameCamera->orthographicSize, _gameCamera->fieldOfView);
}

void GameCameraController::fields(engine::Fields& f) { f("_gameCamera", _gameCamera); }
