// GameCameraController: fits the game camera's lens to the screen's shape, so that taller
// screens see more of the level.
#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"

class GameCameraController final : public engine::Component {
public:
    static constexpr const char* TypeName = "GameCameraController";
    static constexpr float ReferenseMinAspectRatio = 1.7f;
    static constexpr float ReferenseMaxAspectRatio = 2.1f;
    static constexpr float ReferenseMinOrtoSize = 24;
    static constexpr float ReferenseMaxOrtoSize = 30;
    static constexpr float ReferenseMinFieldOfView = 42;
    static constexpr float ReferenseMaxFieldOfView = 55;

    void fields(engine::Fields& f);

    /// Orthographic size and field of view for a screen of height / width = aspect.
    static void LensFor(float aspect, float& orthographicSize, float& fieldOfView);

private:
    void Start() override;
    engine::Ref<engine::VirtualCamera> _gameCamera;
};
