// IGameCameras: what the sausage and the fork ask of the level's camera set, and the slot
// through which they reach it. The camera set registers itself when created; the slot
// reads null while there is none (menus, tests), and callers then skip the call.
#pragma once

#include "engine/core/Ref.h"
#include "src/player/camera/GameCamera.h"

class ForkController;
namespace engine {
class Transform;
}  // namespace engine

class IGameCameras {
public:
    virtual ~IGameCameras() = default;
    /// Makes camera `id` the live one (the rig blends to it).
    virtual void SetCameraActive(GameCamera id) = 0;
    /// Starts the long-level introduction that shows `fork` (when the level asks for it).
    virtual void InitLongLevelCamera(ForkController* fork) = 0;
    /// Frames `fork` with the victory camera over `transitionTime` seconds (0: a cut).
    virtual void VictoryCamera(float transitionTime, ForkController* fork) = 0;
    /// True while the cameras blend from one shot to another (touches wait for it, bots hold still).
    virtual bool IsCameraTransition() const { return false; }
    /// What the cameras follow (the middle of the sausages in play), or null.
    virtual engine::Transform* CameraTarget() const { return nullptr; }
};

class GameCamerasRegistry {
public:
    /// The level's camera set, or null. The implementation must be an engine Object (a
    /// component), so the slot empties when it is destroyed.
    static IGameCameras* Current() { return Slot().Get(); }
    static void Register(IGameCameras* cameras) { Slot().Reset(cameras); }

private:
    static engine::Ref<IGameCameras>& Slot() {
        static engine::Ref<IGameCameras> slot;
        return slot;
    }
};
