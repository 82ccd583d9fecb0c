/*
 * Shifts and tilts the camera a little as the target moves. The target's x and y each become a
 * factor, which is then blended into an angle and an offset added to the starting tilt and height.
 * Start takes up the pose at once; FixedUpdate works it out again each physics step and eases
 * towards it.
 */
#include "src/player/camera/CameraLook.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Utils.h"

namespace {
float Lerp01(float a, float b, float t) { return a + (b - a) * Utils::Clamp01(t); }
// Euler x angle in -180..180, so that a slight downward tilt reads as negative.
float SignedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
}  // namespace

void CameraLook::Start() {
    engine::Transform& t = transform();
    startRotY = SignedAngle(t.eulerAngles().x);
    startPosY = t.position().y;
    if (target) {
        engine::Vec3 p = target->position();
        if (LookX) {
            lerpX = (p.x + xMax) / (2 * xMax);
            rotY = Lerp01(-XcamAngle, XcamAngle, lerpX);
            posX = Lerp01(XcamPos, -XcamPos, lerpX);
        }
        if (LookY) {
            lerpY = (p.y - yMin) / yMax;
            rotX = Lerp01(YcamAngle, -YcamAngle, lerpY);
            posY = Lerp01(YcamPosMin, YcamPosMax, lerpY);
        }
    }
    t.SetRotation(engine::math::Euler({startRotY + rotX, rotY, 0}));
    t.SetPosition({posX, startPosY + posY, t.position().z});
}

void CameraLook::UpdateX(float x) {
    if (!LookX) {
        rotY = 0;
        posX = 0;
        return;
    }
    // Maps -xMax..xMax to 0..1. With xMax 5, x = 0 gives 0.5, so no turn and no shift; x = 5 gives
    // 1, so the full XcamAngle and -XcamPos. Lerp01 clamps a target further out.
    lerpX = (x + xMax) / (2 * xMax);
    rotY = Lerp01(-XcamAngle, XcamAngle, lerpX);
    posX = Lerp01(XcamPos, -XcamPos, lerpX);
}

void CameraLook::UpdateY(float yIn) {
    if (!LookY) {
        rotX = 0;
        posY = YcamPosMin;
        return;
    }
    // Stops the factor falling below 0 under yMin; above yMax the clamp in Lerp01 does the same
    // job.
    float y = std::max(yIn, yMin);
    // When the range spans zero, the two distances from zero add up: yMin -2 and yMax 6 give a
    // range of 8, and y = 0 gives 0.25.
    if (yMin < 0 && 0 < yMax) {
        range = std::fabs(yMin) + std::fabs(yMax);
        lerpY = (y + std::fabs(yMin)) / range;
    } else if (yMin > 0 && yMax > 0) {
        range = yMax - yMin;
        lerpY = (y - yMin) / range;
    } else {
        range = 0;
    }
    rotX = Lerp01(YcamAngle, -YcamAngle, lerpY);
    posY = Lerp01(YcamPosMin, YcamPosMax, lerpY);
}

void CameraLook::FixedUpdate() {
    if (!target) return;
    engine::Vec3 p = target->position();
    UpdateX(p.x);
    UpdateY(p.y);
    engine::Transform& t = transform();
    // The share of the remaining way covered in this step: 0.02 s at lerpSpeed 5 gives 0.1. The
    // clamp keeps a high speed from overshooting.
    float k = Utils::Clamp01(engine::Time::fixedDeltaTime() * lerpSpeed);
    t.SetRotation(engine::math::Lerp(t.rotation(), engine::math::Euler({startRotY + rotX, rotY, 0}), k));
    // The goal uses the camera's current z, so this easing never moves it in depth.
    engine::Vec3 goal{posX, startPosY + posY, t.position().z};
    t.SetPosition(engine::math::Lerp(t.position(), goal, k));
}

// Lists the settings and the target; working values such as lerpX and startPosY are left out
// because the code computes them.
void CameraLook::fields(engine::Fields& f) {
    f("DrawGizmos", DrawGizmos)("LookY", LookY)("LookX", LookX)("XcamAngle", XcamAngle)("XcamPos", XcamPos);
    f("xMax", xMax)("YcamAngle", YcamAngle)("YcamPosMin", YcamPosMin)("YcamPosMax", YcamPosMax);
    f("yMin", yMin)("yMax", yMax)("lerpSpeed", lerpSpeed)("target", target);
}
