// CameraLook: tilts and shifts a camera a little towards where the sausage is, so that the
// level seems to turn to follow it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class Transform;
}

class CameraLook final : public engine::Component {
public:
    static constexpr const char* TypeName = "CameraLook";
    void fields(engine::Fields& f);

    bool DrawGizmos = true;
    bool LookY = false, LookX = false;
    float XcamAngle = 4, XcamPos = 1, xMax = 10;
    float YcamAngle = 4, YcamPosMin = 1, YcamPosMax = 1, yMin = -5, yMax = 20;
    float lerpSpeed = 2;
    /// The point watched (the game cameras' target point).
    engine::Ref<engine::Transform> target;

private:
    void Start() override;
    void FixedUpdate() override;
    void UpdateX(float x);
    void UpdateY(float y);

    float lerpX = 0, rotY = 0, posX = 0;
    float lerpY = 0, range = 0, rotX = 0, posY = 0;
    float startRotY = 0, startPosY = 0;
};
