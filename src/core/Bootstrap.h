// Bootstrap: the start of a run. Shows the splash, waits for the remote configuration,
// fills the splash bar and loads the level that the saved level number selects. It also
// advances the saved level number on every victory.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"
#include "src/core/GameEventsListener.h"
#include "src/core/services/IBootstrap.h"

class Bootstrap final : public GameEventsListener, public IBootstrap {
public:
    static constexpr const char* TypeName = "Bootstrap";
    /// Set when created; stays null when the run started from another scene.
    static inline engine::Ref<Bootstrap> Instance;

private:
    void Awake() override;
    void Start() override;
    void GameVictoryEvent(bool isStage) override;
    engine::Routine LoadSplashScene();
    void LoadLeveL();

    float _t = 0;  // progress of the splash bar's second half
};

/// Sets the application's target frame rate when created.
class TargetFramerate final : public engine::Component {
public:
    static constexpr const char* TypeName = "TargetFramerate";
    void fields(engine::Fields& f);

private:
    void Awake() override;
    int _frameRate = 60;
};

/// The start-up hook: brings the services scene and then the UI scene in beside the first
/// scene, before anything in it first runs.
struct RuntimeInit {
    static void Init();
};
