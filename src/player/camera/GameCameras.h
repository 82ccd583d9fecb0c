// GameCameras: the level's virtual cameras (default, small sausage, victory, long-level
// introduction). Keeps the target point at the centre of the free player sausages,
// switches the live camera, plays the long-level introduction and sets up the victory shot.
#pragma once

#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "src/player/camera/CameraLook.h"
#include "src/player/camera/GameCamera.h"
#include "src/player/camera/IGameCameras.h"

class GameCameras final : public engine::Component, public IGameCameras {
public:
    static constexpr const char* TypeName = "GameCameras";

    void fields(engine::Fields& f);

    std::vector<engine::Ref<engine::VirtualCamera>> Cameras;

    engine::Transform* CameraTarget() const override { return _targetGroupTarget.Get(); }
    engine::Vec3 SausagesCenter() const;
    bool IsCameraTransition() const override { return _isCameraTransition; }
    engine::Camera* Main() const { return _mainCamera.Get(); }

    /// Makes one camera live (priority 100, the others 0); the brain blends to it.
    void SetCameraActive(GameCamera id) override;
    /// At a boss or challenge level start: show the fork, then blend to the game camera.
    void InitLongLevelCamera(ForkController* fork) override;
    /// Frames the fork for the victory, blending over `transitionTime` (0: a cut).
    void VictoryCamera(float transitionTime, ForkController* fork) override;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    engine::Routine LongLevelIntroduction();
    engine::Routine HoldLevel(float seconds);  // real seconds with the level's clock held
    engine::VirtualCamera* Cam(GameCamera id) const;
    void SetBlend(float seconds);

    engine::Ref<engine::Camera> _mainCamera;
    float _blendTime = 1;
    float _followSpeed = 25;
    engine::Ref<engine::Transform> _targetGroupTarget;
    engine::Ref<CameraLook> _gameCameraLook;
    bool _longLevelCameraTransition = false;
    bool _isCameraTransition = false;
    float _heldTimeScale = 1;  // the time scale the introduction gives back
    engine::Ref<engine::CameraBrain> _brain;
};
