// EyeController: one cartoon eye. Turns towards its target, grows or shrinks its pupil and
// opens or closes. The eye's mesh looks along its local -x axis, so the resting turn of
// -89.9 degrees about y faces it to the camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class Transform;
}

class EyeController final : public engine::Component {
public:
    static constexpr const char* TypeName = "EyeController";
    void fields(engine::Fields& f);

    engine::Ref<engine::Transform> target;
    float pupilSize = 100;  // percent
    float minSize = 0.2f, maxSize = 0.5f;
    float xEye = 0, yEye = 0;  // look offsets, -1..1
    float Angle = 25;          // degrees of turn at full offset
    float PupilCenterLerp = 0;
    bool IsAwake = true;
    engine::Ref<engine::Transform> pupil;

    bool LookToCenter() const { return _lookToCenter || !IsAwake; }
    void SetLookToCenter(bool value) { _lookToCenter = value; }

    /// Look offsets for a target seen along `fromTargetToEye` (x right, y up).
    static void LookOffsets(float dx, float dy, float& x, float& y);

private:
    void Update() override;

    engine::Ref<engine::Transform> _openEye, _closedEye;
    float _openEyeSpeed = 15;
    bool _lookToCenter = false;
};
