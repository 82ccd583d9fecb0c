/*
 * Takes a run from start-up to its first level. RuntimeInit adds the services and UI scenes, and
 * Bootstrap's Start launches a routine that shows the splash, waits for the remote service, fills
 * the bar and then loads the level. The routine depends on the scene service being registered by
 * then. The saved level number links the two halves: victories raise it, and LoadLeveL turns it
 * into a scene.
 */
#include "src/core/Bootstrap.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Counters.h"
#include "src/core/Debug.h"
#include "src/core/EngineConstants.h"
#include "src/core/Services.h"
#include "src/core/storage/Storage.h"

void Bootstrap::Awake() {
    GameEventsListener::Awake();
    Instance = this;
    Services::Register<IBootstrap>(this);
}

void Bootstrap::Start() { StartRoutine(LoadSplashScene()); }

engine::Routine Bootstrap::LoadSplashScene() {
    ISceneService* scenes = Services::Scene();
    if (!scenes) {
        Debug::LogError("no scene service: the services scene is missing");
        co_return;
    }
    co_await scenes->LoadScene(EngineConstants::SPLASH_LEVEL_INDEX, false, false);

    if (ISplashScreen* splash = Services::Splash()) {
        splash->SetProgress(0);
        splash->SetObjectsActive(true);
    }
    co_await engine::GameSeconds(1);
    // Waits while the condition holds: a registered remote service delays the start until it is
    // Inited, whereas having none ends the wait at once.
    co_await engine::While([] {
        IRemoteService* remote = Services::Remote();
        return remote && !remote->Inited();
    });
    if (ISplashScreen* splash = Services::Splash()) splash->SetProgress(0.5f);

    _t = 0;
    while (_t < 1) {
        // Half the frame time is added, so the loop lasts about two seconds of that clock; at _t =
        // 0.5 the bar shows 0.75. The last step can overshoot 1, hence the clamp.
        _t += engine::Time::deltaTime() * 0.5f;
        float clamped = _t < 0 ? 0 : (_t > 1 ? 1 : _t);
        if (ISplashScreen* splash = Services::Splash()) splash->SetProgress(0.5f + 0.5f * clamped);
        co_await engine::NextFrame();
    }
    if (ISplashScreen* splash = Services::Splash()) splash->SetObjectsActive(false);
    LoadLeveL();
}

void Bootstrap::LoadLeveL() {
    int cycles = 0, notUsing = 0;
    ILevelsService* levels = Services::Levels();
    // Without a levels service n is 0, which selects build index 14, the first level scene; n = 3
    // would give 17.
    int n = levels ? levels->GetLevelIndex(Tavro::Storage::Storage::Data().Level, cycles, notUsing) : 0;
    // Not waited for: the scene service runs it as its own routine.
    Services::Scene()->BeginLoadScene(n + EngineConstants::START_LEVEL_INDEX, true);
}

void Bootstrap::GameVictoryEvent(bool /*isStage*/) {
    StorageData& d = Tavro::Storage::Storage::Data();
    // Add lifts a negative number to 0 before adding, so a stored -5 becomes 1, and it stops at
    // Counters::MAX.
    d.Level = std::max(1, Counters::Add(d.Level, 1));
    Tavro::Storage::Storage::Save();
}

void TargetFramerate::Awake() { engine::Time::SetTargetFrameRate(_frameRate); }

void RuntimeInit::Init() {
    engine::SceneManager::LoadSceneAdditive(EngineConstants::SERVICES_LEVEL_INDEX);
    engine::SceneManager::LoadSceneAdditive(EngineConstants::UI_LEVEL_INDEX);
}

void TargetFramerate::fields(engine::Fields& f) { f("_frameRate", _frameRate); }
