// SceneService: swaps the one current scene (splash, menu, end screen, shop, a bonus game
// or a level) while the bootstrap, services and UI scenes stay loaded. Every load covers
// the screen, tears the game down, unloads the previous scene (and a level's 3D location
// scene), loads the new scene beside the others, announces it, optionally initialises the
// game, lets physics settle for ten steps and uncovers the screen.
//
// One load (or unload) runs at a time: a request made while one runs (a double tap during
// the cover) is dropped with a warning, so no scene is loaded twice and the unload never
// works on a scene that a parallel load is still bringing in.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "src/core/services/ISceneService.h"

namespace GameManagement {

class SceneService final : public engine::Component, public ISceneService {
public:
    static constexpr const char* TypeName = "SceneService";
    static inline engine::Ref<SceneService> Instance;
    /// Build index of the loaded 3D location scene; -1 when none.
    static inline int Loaded3DSchemeIndex = -1;
    /// Seconds of each half of the cover transition.
    static constexpr float TRANSITION_TIME = 0.25f;

    void BeginLoadScene(int buildIndex, bool init) override;
    void UnloadCurrentScene() override;
    engine::Routine LoadScene(int buildIndex, bool init, bool isRestart) override;
    int BuildIndex() const override { return _currentBuildIndex; }
    int ActiveSceneBuildIndex() const override;
    bool IsRestart() const override { return _isRestart; }
    /// Number of scenes in the build.
    static int ScenesCount();
    /// A load or unload is running.
    bool IsBusy() const override { return _busy; }

private:
    void Awake() override;
    void Start() override;
    engine::Routine Unload();
    engine::Routine ShowTransition(bool show);
    static engine::Routine WaitFor(std::shared_ptr<engine::AsyncOperation> op);

    /// Marks the service busy for the life of a load or unload routine (also when the
    /// routine is stopped half way, as its frame is destroyed then).
    struct BusyScope {
        explicit BusyScope(bool& flag) : _flag(flag) { _flag = true; }
        ~BusyScope() { Release(); }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
        /// Ends the guarded part early.
        void Release() {
            if (_held) _flag = false;
            _held = false;
        }
        bool& _flag;
        bool _held = true;
    };
    bool Refuse(const char* what, int buildIndex);

    int _currentBuildIndex = -1;
    bool _isRestart = false;
    bool _busy = false;
};

}  // namespace GameManagement
