// Scene: one loaded scene file (or the scene that holds objects kept across loads).
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    int buildIndex = -1;
    std::string name;
    std::string path;
    bool isLoaded = false;
    /// Why the scene's file failed to build (it then loaded empty); empty when it built.
    std::string loadError;

    /// Root objects in the order they were created or attached.
    const std::vector<GameObject*>& roots() const { return _roots; }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    std::vector<GameObject*> _roots;
    bool _unloading = false;
};

/// Progress of an asynchronous scene load or unload; done is set once per frame at most.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
};

}  // namespace engine
