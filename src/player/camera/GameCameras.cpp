/*
 * Runs the level's shots by choosing which virtual camera is enabled and how long the brain takes
 * to blend to it. Start decides whether the level gets an introduction, and InitLongLevelCamera
 * acts on that decision, so it must come after Start. The introduction is a routine that holds the
 * time scale at zero, and its transition flag is raised early and cleared at its end. Apart from
 * this, each physics step moves the shared target point to the mean position of the sausages that
 * count.
 */
#include "src/player/camera/GameCameras.h"

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/levels/LevelEvent.h"
#include "src/player/camera/CameraLook.h"
#include "src/player/fork/ForkController.h"
#include "src/player/sausage/PlayerController.h"

void GameCameras::Awake() {
    GameCamerasRegistry::Register(this);
}

void GameCameras::Start() {
    ILevelsService* levels = Services::Levels();
    ISceneService* scenes = Services::Scene();
    // On a restart the flag keeps its false default, so the introduction is not played again.
    if (levels && !(scenes && scenes->IsRestart())) {
        if (const LevelEvent* e = levels->GetEventByLevel(Tavro::Storage::Storage::Data().Level))
            _longLevelCameraTransition = e->Type == LevelEventType::Boss || e->Type == LevelEventType::Challenge;
    }
    // The fork starts the introduction once the physics has settled; touches wait for it
    // from now on, so no swipe begins in the frames before the camera cuts to the fork.
    if (_longLevelCameraTransition && engine::FindObjectOfType<ForkController>()) _isCameraTransition = true;
    if (_mainCamera) _brain = _mainCamera->gameObject().GetComponent<engine::CameraBrain>();
    SetBlend(_blendTime);
    // SetCameraActive switches only the camera components, so the objects carrying the small
    // sausage, victory and introduction cameras must be active. The default camera's object is
    // left as it is.
    for (int i = 1; i <= 3; ++i)
        if (auto* c = Cam(GameCamera(i))) c->gameObject().SetActive(true);
    // A target already set in the data is kept.
    if (_gameCameraLook && !_gameCameraLook->target) _gameCameraLook->target = _targetGroupTarget;
}

engine::VirtualCamera* GameCameras::Cam(GameCamera id) const {
    std::size_t i = std::size_t(id);
    // A list shorter than the enum or an empty entry gives null, which callers have to check.
    return i < Cameras.size() ? Cameras[i].Get() : nullptr;
}

void GameCameras::SetBlend(float seconds) {
    if (_brain) _brain->defaultBlend = seconds;
}

engine::Vec3 GameCameras::SausagesCenter() const {
    return _targetGroupTarget ? _targetGroupTarget->position() : engine::Vec3(0, 0, 0);
}

void GameCameras::SetCameraActive(GameCamera id) {
    for (auto& c : Cameras) {
        if (!c) continue;
        c->priority = 0;
        c->SetEnabled(false);
    }
    // The others are lowered first, so at most one camera is enabled afterwards.
    if (auto* c = Cam(id)) {
        c->priority = 100;
        c->SetEnabled(true);
    }
}

void GameCameras::FixedUpdate() {
    IGameService* game = Services::Game();
    // Once the game is over the target point stays where it was.
    if (!game || game->IsGameOver() || !_targetGroupTarget) return;
    engine::Vec3 sum{0, 0, 0};
    int n = 0;
    for (PlayerController* p : game->PlayerControllers()) {
        if (!p || p->OnFork() || p->IsBot() || !p->Active()) continue;
        sum += p->Position();
        ++n;
    }
    // Sausages at x = 2 and x = 6 put the point at x = 4. With none counted the last point is
    // kept, which also avoids a division by zero.
    if (n > 0) _targetGroupTarget->SetPosition(sum / float(n));
}

void GameCameras::InitLongLevelCamera(ForkController* fork) {
    ISceneService* scenes = Services::Scene();
    if ((scenes && scenes->IsRestart()) || !_longLevelCameraTransition) return;
    if (auto* c = Cam(GameCamera::LongLevelTransition)) c->follow = fork ? &fork->transform() : nullptr;
    StartRoutine(LongLevelIntroduction());
}

engine::Routine GameCameras::HoldLevel(float seconds) {
    // Unscaled time is needed here: scaled time would stand still with the level and the loop
    // would never end.
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::unscaledDeltaTime()) {
        // Kept at a standstill however the level's start sets its own time scale meanwhile.
        if (engine::Time::timeScale() != 0) {
            // Each nonzero scale found replaces the remembered one, so the introduction later
            // gives back the latest value set by other code. The scale is still zero when this
            // routine ends; its caller restores it.
            _heldTimeScale = engine::Time::timeScale();
            engine::Time::SetTimeScale(0);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine GameCameras::LongLevelIntroduction() {
    const GameSettings& s = Configs::Game.Get();
    _isCameraTransition = true;
    // The level stands still while the camera shows the fork (the sausage cannot be touched,
    // so nothing may hurt it or move on meanwhile); the blends run on real time.
    const bool brainIgnoredTimeScale = _brain && _brain->ignoreTimeScale;
    if (_brain) _brain->ignoreTimeScale = true;
    // A blend of zero makes the next switch a cut, so it has to be set before the fork camera goes
    // live.
    SetBlend(0);
    SetCameraActive(GameCamera::LongLevelTransition);
    co_await HoldLevel(s.LongLevelStartTransitionDelay);
    SetBlend(s.LongLevelTransitionTime);
    PlayerController* player = PlayerController::Instance;
    bool small = player && player->CurrentSizeType != SizeType::Default;
    SetCameraActive(small ? GameCamera::SmallSausage : GameCamera::Default);
    // Play resumes before the blend's full time is over: a transition time of 2 holds the level
    // for 1.6 seconds.
    co_await HoldLevel(0.8f * s.LongLevelTransitionTime);
    SetBlend(_blendTime);
    if (_brain) _brain->ignoreTimeScale = brainIgnoredTimeScale;
    // A nonzero scale here was set by other code after the last hold step, so it is left alone.
    if (engine::Time::timeScale() == 0) engine::Time::SetTimeScale(_heldTimeScale);
    _isCameraTransition = false;
}

void GameCameras::VictoryCamera(float transitionTime, ForkController* fork) {
    const GameSettings& s = Configs::Game.Get();
    IGameService* game = Services::Game();
    bool stage = game && game->IsStage();
    if (auto* c = Cam(GameCamera::Victory)) {
        c->follow = fork ? &fork->transform() : nullptr;
        c->orthographicSize = stage ? s.CameraWinSizeStage : s.CameraWinSize;
        c->followOffset = stage ? s.CameraWinOffsetStage : s.CameraWinOffset;
    }
    // The shot and the blend time are set before the switch, so the camera goes live already
    // framed.
    SetBlend(transitionTime);
    SetCameraActive(GameCamera::Victory);
}

void GameCameras::fields(engine::Fields& f) {
    f("Cameras", Cameras)("_mainCamera", _mainCamera)("_blendTime", _blendTime)("_followSpeed", _followSpeed);
    f("_targetGroupTarget", _targetGroupTarget)("_gameCameraLook", _gameCameraLook);
}
