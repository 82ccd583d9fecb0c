// Swapping the one current scene beside the bootstrap, services and UI scenes.
#pragma once

#include "engine/core/Routine.h"

class ISceneService {
public:
    virtual ~ISceneService() = default;
    /// Starts LoadScene(buildIndex, init, false) as the scene service's own routine.
    virtual void BeginLoadScene(int buildIndex, bool init) = 0;
    virtual void UnloadCurrentScene() = 0;
    /// The load routine; the caller runs it (and may wait for it).
    virtual engine::Routine LoadScene(int buildIndex, bool init, bool isRestart) = 0;
    virtual int BuildIndex() const = 0;
    virtual int ActiveSceneBuildIndex() const = 0;
    virtual bool IsRestart() const = 0;
    /// A load or unload is running; a new load asked for now is turned down.
    virtual bool IsBusy() const = 0;
};
