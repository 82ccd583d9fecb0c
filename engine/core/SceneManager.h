// SceneManager: the scene operations of the running world, for game code.
#pragma once

#include <memory>

#include "engine/core/World.h"

namespace engine {

// Forwards scene operations to whichever world is current, so game code needs no World pointer. It
// holds no state: each call looks up World::Current() afresh and dereferences it, so a world must
// be current before any of these is called.
class SceneManager {
public:
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex) {
        return World::Current()->LoadSceneAsync(buildIndex);
    }
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex) {
        return World::Current()->UnloadSceneAsync(buildIndex);
    }
    /// Loads at once, beside the loaded scenes.
    static Scene* LoadSceneAdditive(int buildIndex) { return World::Current()->LoadScene(buildIndex); }
    static Scene* GetActiveScene() { return World::Current()->GetActiveScene(); }
    static bool SetActiveScene(Scene* s) { return World::Current()->SetActiveScene(s); }
    static Scene* GetSceneByBuildIndex(int i) { return World::Current()->GetSceneByBuildIndex(i); }
    static int sceneCount() { return World::Current()->sceneCount(); }
    static int sceneCountInBuildSettings() { return World::Current()->sceneCountInBuildSettings(); }
    // Returns a reference to the world's own event, so handlers added here belong to that world
    // and not to a later one.
    static Event<Scene*>& sceneLoaded() { return World::Current()->sceneLoaded; }
};

}  // namespace engine
