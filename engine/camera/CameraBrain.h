// CameraBrain: sits on the rendering camera and moves it to the live virtual camera,
// blending over defaultBlend seconds when the live camera changes (0: a cut).
#pragma once

#include <memory>

#include "engine/camera/CameraState.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine {

class CameraBrain final : public Component {
public:
    static constexpr const char* TypeName = "CameraBrain";
    void fields(engine::Fields& f);

    /// Seconds of a blend to a newly live camera; 0 cuts.
    float defaultBlend = 1;
    /// Blend on unscaled time instead of game time.
    bool ignoreTimeScale = false;

    VirtualCamera* ActiveVirtualCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blendDuration > 0 && _blendElapsed < _blendDuration; }
    const CameraState& Output() const { return _output; }
    /// Where the lens goes; by default the rendering camera on this object (found when it
    /// first runs).
    void SetLensTarget(LensTarget* target) { _lens = target; }
    /// Chooses and applies the shot now (it also runs after every LateUpdate).
    void ManualUpdate();

private:
    void Start() override;
    void LateUpdate() override { ManualUpdate(); }
    VirtualCamera* ChooseLive() const;

    Ref<VirtualCamera> _live;
    CameraState _from;
    CameraState _output;
    float _blendElapsed = 0;
    float _blendDuration = 0;
    bool _hasOutput = false;
    LensTarget* _lens = nullptr;
    std::unique_ptr<LensTarget> _ownLens;  // the rendering camera's lens, when it is the target
};

/// Registers the rig's component types for scene files.
void RegisterCameraComponents();

}  // namespace engine
