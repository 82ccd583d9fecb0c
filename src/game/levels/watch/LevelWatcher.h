// LevelWatcher: runs the level author's live reload (`--watch`) in the game. It lives beside
// the services for the whole run, hands each loaded level scene to a LevelWatch, polls the
// level's files a few times a second of real time, rebuilds the level through the game
// service's restart (the window, the camera and the services stay) and shows what is wrong
// with a broken file in a red panel over the screen until the file builds again.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "src/game/levels/watch/LevelWatch.h"

namespace engine {
class GameObject;
class Scene;
}

class LevelWatcher final : public engine::Component {
public:
    static constexpr const char* TypeName = "LevelWatcher";
    static constexpr float POLL_SECONDS = 0.25f;
    void fields(engine::Fields&) {}

    /// Makes the watcher for this run (kept across scene loads).
    static LevelWatcher* Create();

    /// The error panel while it is shown, else null.
    engine::GameObject* ErrorPanel() const;
    const LevelWatch& Watch() const { return *_watch; }

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnSceneLoaded(engine::Scene* scene);
    void ShowError(const std::string& message);
    void HideError();
    engine::GameObject* MakePanel();

    std::unique_ptr<LevelWatch> _watch;
    engine::EventToken _loaded;
    engine::Ref<engine::GameObject> _panel;
    float _sincePoll = 0;
    bool _reloadDue = false;
};
