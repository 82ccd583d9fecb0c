// CameraSpaceUI: when it first runs, its canvas becomes part of the main camera's picture
// (camera space, 0.2 units in front of the camera) instead of a layer over the screen: the
// camera's colour grade and blur go over it, and every overlay canvas (the HUD's buttons)
// stays on top of it. Used by the boss and challenge banners that hang under the camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"

class CameraSpaceUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "CameraSpaceUI";
    static constexpr float PLANE_DISTANCE = 0.2f;
    void fields(engine::Fields&) {}

private:
    void Start() override;
};
