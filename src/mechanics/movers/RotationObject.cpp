/*
 * Adds a small turn each frame, either to the object's local rotation or as an orbit about a
 * pivot. Scaling by the frame time keeps the speed the same at any frame rate.
 */
#include "src/mechanics/movers/RotationObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

namespace GameManagement {

engine::Vec3 RotationObject::AxisVector(Axis axis) {
    switch (axis) {
        case Axis::X: return {1, 0, 0};
        case Axis::Y: return {0, 1, 0};
        case Axis::Z: return {0, 0, 1};
        default: return {0, 0, 0};
    }
}

void RotationObject::Update() {
    if (rotationAxis == Axis::None) return;
    engine::Vec3 axis = AxisVector(rotationAxis);
    float angle = anglePerS * engine::Time::deltaTime();
    engine::Transform& t = transform();
    if (!rotateAroundPoint) {
        // The new turn is multiplied on the right, so it acts about the object's own axis and
        // follows its tilt.
        t.SetLocalRotation(t.localRotation() * engine::math::AngleAxis(angle, axis));
        return;
    }
    // Read every frame, so the orbit follows a pointTransform that moves.
    engine::Vec3 pivot = pointTransform ? pointTransform->position() : point;
    t.RotateAround(pivot, axis, angle);
}

}  // namespace GameManagement

void GameManagement::RotationObject::fields(engine::Fields& f) {
    f("rotationAxis", rotationAxis)("anglePerS", anglePerS)("rotateAroundPoint", rotateAroundPoint);
    f("point", point)("pointTransform", pointTransform);
}
