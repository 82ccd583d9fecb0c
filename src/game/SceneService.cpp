#include "src/game/SceneService.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "src/core/Debug.h"
#include "src/core/EngineConstants.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/Waits.h"
#include "src/game/LocationScenes.h"
#include "src/ui/TransitionController.h"

namespace GameManagement {

void SceneService::Awake() {
    Instance = this;
    Services::Register<ISceneService>(this);
}

void SceneService::Start() {
    // Opened without the bootstrap scene: the scene that is open is the current one.
    if (!Services::Boot()) {
        engine::Scene* active = engine::SceneManager::GetActiveScene();
        _currentBuildIndex = active ? active->buildIndex : -1;
        ServicesEvents::SceneLoaded();
    }
}

int SceneService::ActiveSceneBuildIndex() const {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active ? active->buildIndex : -1;
}

int SceneService::ScenesCount() {
    return engine::SceneManager::sceneCountInBuildSettings();
}

void SceneService::BeginLoadScene(int buildIndex, bool init) {
    StartRoutine(LoadScene(buildIndex, init, false));
}

void SceneService::UnloadCurrentScene() {
    if (Refuse("unload", _currentBuildIndex)) return;
    StartRoutine([](SceneService* self) -> engine::Routine {
        BusyScope busy(self->_busy);
        co_await self->Unload();
    }(this));
}

bool SceneService::Refuse(const char* what, int buildIndex) {
    if (!_busy) return false;
    Debug::LogWarning(Format("Scene {0} of {1} ignored: a scene load is still running", what, buildIndex));
    return true;
}

engine::Routine SceneService::WaitFor(std::shared_ptr<engine::AsyncOperation> op) {
    if (!op) co_return;  // nothing to wait for: done at once
    while (!op->isDone) co_await engine::NextFrame();
}

engine::Routine SceneService::ShowTransition(bool show) {
    IUIController* ui = Services::UI();
    TransitionController* transition = ui ? ui->Transition() : nullptr;
    if (!transition) co_return;
    co_await transition->Show(show, TRANSITION_TIME);
}

engine::Routine SceneService::Unload() {
    if (Loaded3DSchemeIndex != -1) {
        co_await WaitFor(engine::SceneManager::UnloadSceneAsync(Loaded3DSchemeIndex));
        Loaded3DSchemeIndex = -1;
    }
    if (_currentBuildIndex != -1) {
        co_await WaitFor(engine::SceneManager::UnloadSceneAsync(_currentBuildIndex));
        _currentBuildIndex = -1;
    }
}

engine::Routine SceneService::LoadScene(int buildIndex, bool init, bool isRestart) {
    if (Refuse("load", buildIndex)) co_return;
    BusyScope busy(_busy);
    co_await ShowTransition(true);
    if (IGameService* game = Services::Game()) game->DeInit();
    // The level's pace (and any slow motion) ends with it: the next scene loads at the
    // start-up pace, as the first level after start-up does.
    engine::Time::SetTimeScale(1);
    co_await Unload();

    if (buildIndex < 0 || buildIndex >= ScenesCount()) {
        co_await ShowTransition(false);
        co_return;
    }

    bool with3D = false;
    if (buildIndex >= EngineConstants::START_LEVEL_INDEX) {
        int loadedId = -1;
        auto op = LocationScenes::TryLoad3DScheme(loadedId);
        if (op) {
            while (!op->isDone) co_await engine::NextFrame();
            if (engine::Scene* scheme = engine::SceneManager::GetSceneByBuildIndex(loadedId)) {
                engine::SceneManager::SetActiveScene(scheme);
                with3D = true;
            }
        }
    }

    _isRestart = isRestart;
    auto load = engine::SceneManager::LoadSceneAsync(buildIndex);
    while (load && !load->isDone) co_await engine::NextFrame();
    if (!with3D) {
        if (engine::Scene* loaded = engine::SceneManager::GetSceneByBuildIndex(buildIndex))
            engine::SceneManager::SetActiveScene(loaded);
    }

    _currentBuildIndex = buildIndex;
    // A level starts on a physics step boundary, so its movers and its physics keep the
    // same step to each other however the game came to it (from a fresh start, after a
    // victory, a bonus room or a restart): a solution plays the same either way.
    if (buildIndex >= EngineConstants::START_LEVEL_INDEX) engine::Time::StartPhysicsClockNow();
    ServicesEvents::SceneLoaded();
    if (init) {
        if (IGameService* game = Services::Game()) game->Init();
    }
    // The new scene is in place: a restart or next load asked for while physics settles is
    // taken (a level may end within its first steps); only the swap itself is guarded.
    busy.Release();
    co_await WaitForPhysicsSteps(10);
    co_await ShowTransition(false);
}

}  // namespace GameManagement
