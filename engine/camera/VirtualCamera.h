// VirtualCamera: one shot of the camera rig. The live shot is the active virtual camera
// with the highest priority; the brain on the real camera blends between shots.
#pragma once

#include "engine/camera/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine {

class Transform;

class VirtualCamera final : public Component {
public:
    static constexpr const char* TypeName = "VirtualCamera";
    void fields(engine::Fields& f);

    int priority = 10;
    /// When set, the shot sits at the target's position plus followOffset (rotation: its own).
    Ref<Transform> follow;
    Vec3 followOffset{0, 0, -10};
    float orthographicSize = 5;
    float fieldOfView = 60;
    /// Noise: how far (world units) and how fast (cycles per second) the shot trembles.
    float amplitudeGain = 0;
    float frequencyGain = 1;

    /// The shot this frame, noise included.
    CameraState State() const;
    /// Order in which cameras became active (ties of priority go to the most recent).
    std::uint64_t activationStamp() const { return _activationStamp; }

private:
    void OnEnable() override;
    std::uint64_t _activationStamp = 0;
};

}  // namespace engine
