// SceneService: swaps the one current scene (splash, menu, end screen, shop, a bonus game
// or a level) while the bootstrap, services and UI scenes stay loaded. Every load covers
// the screen, tears the game down, unloads the previous scene (and a level's 3D location
// scene), loads the new scene beside the others, announces it, optionally initialises the
// game, lets physics settle for ten steps and uncovers the screen.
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

private:
    void Awake() override;
    void Start() override;
    engine::Routine Unload();
    engine::Routine ShowTransition(bool show);
    static engine::Routine WaitFor(std::shared_ptr<engine::AsyncOperation> op);

    int _currentBuildIndex = -1;
    bool _isRestart = false;
};

}  // namespace GameManagement
