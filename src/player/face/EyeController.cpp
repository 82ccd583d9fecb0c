/*
 * Turns one eye towards its target and sets the scales of its pupil and of its open and closed
 * shapes, once per frame. Update first picks the look offsets, then pulls them towards the centre,
 * and finally eases the rotation and scales towards the goals that follow. LookOffsets is pure
 * arithmetic.
 */
#include "src/player/face/EyeController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Utils.h"

// The offsets lie on a diamond, |x| + |y| = 1, so the eye is at full deflection in whatever
// direction the target lies. For l = 135 (target up and to the left), y = 135/90 - 1 = 0.5 and x =
// (135 - 180)/90 = -0.5.
void EyeController::LookOffsets(float dx, float dy, float& x, float& y) {
    float l = std::atan2(dx, dy) * 57.29578f;  // -180..180; 0 when the target is straight below
    y = std::fabs(l) / 90 - 1;
    if (std::fabs(l) <= 90) x = -l / 90;
    else if (l < -90) x = (180 + l) / 90;
    else x = (l - 180) / 90;
}

void EyeController::Update() {
    using engine::Vec3;
    pupilSize = Utils::Clamp(pupilSize, 0, 100);
    PupilCenterLerp = Utils::Clamp01(PupilCenterLerp);
    float dt = engine::Time::deltaTime();

    // An awake eye with no target, or one sitting exactly on it, keeps its last offsets.
    if (_lookToCenter) {
        xEye = yEye = 0;
    } else if (target && IsAwake) {
        Vec3 d = transform().position() - target->position();
        float len = glm::length(d);
        if (len > 1e-6f) LookOffsets(d.x / len, d.y / len, xEye, yEye);
    } else if (!IsAwake) {
        xEye = yEye = 0;
    }
    xEye = engine::math::Lerp(xEye, 0.0f, PupilCenterLerp);
    yEye = engine::math::Lerp(yEye, 0.0f, PupilCenterLerp);

    engine::Quat goal = engine::math::Euler({0, -89.9f - Angle * xEye, -Angle * yEye});
    transform().SetLocalRotation(engine::math::Lerp(transform().localRotation(), goal, dt * 15));

    // Clamped so that a long frame stops at the goal scale.
    float k = Utils::Clamp01(dt * _openEyeSpeed);
    if (_closedEye) {
        float s = engine::math::Lerp(_closedEye->localScale().x, IsAwake ? 0.0f : 1.0f, k);
        _closedEye->SetLocalScale(Vec3(s));
    }
    if (_openEye) {
        float s = engine::math::Lerp(_openEye->localScale().x, IsAwake ? 1.0f : 0.0f, k);
        _openEye->SetLocalScale(Vec3(s));
    }
    if (pupil) {
        float s = IsAwake ? minSize + (maxSize - minSize) * Utils::Clamp01(pupilSize / 100) : minSize;
        pupil->SetLocalScale(Vec3(s));
    }
}

void EyeController::fields(engine::Fields& f) {
    f("target", target)("pupilSize", pupilSize)("minSize", minSize)("maxSize", maxSize);
    f("xEye", xEye)("yEye", yEye)("Angle", Angle)("PupilCenterLerp", PupilCenterLerp);
    f("_openEye", _openEye)("_closedEye", _closedEye)("_openEyeSpeed", _openEyeSpeed);
    f("_lookToCenter", _lookToCenter)("IsAwake", IsAwake)("pupil", pupil);
}
