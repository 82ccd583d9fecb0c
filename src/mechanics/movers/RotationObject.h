// RotationObject: spins its object without end, anglePerS degrees a second about one axis:
// its own local axis, or a world axis through a point (pointTransform's position when set,
// else `point`). A platform that should carry the sausage needs a kinematic Rigidbody, so
// that the physics world moves it through the step and it pushes what it meets.
#pragma once

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace GameManagement {

class RotationObject final : public engine::Component {
public:
    enum class Axis { None = 0, X = 1, Y = 2, Z = 4 };
    static constexpr const char* TypeName = "RotationObject";
    void fields(engine::Fields& f);

    /// The unit vector of an axis choice; zero for none or any other value.
    static engine::Vec3 AxisVector(Axis axis);

    Axis rotationAxis = Axis::None;
    float anglePerS = 0;
    bool rotateAroundPoint = false;
    engine::Vec3 point{0};
    engine::Ref<engine::Transform> pointTransform;

private:
    void Update() override;
};

}  // namespace GameManagement

template <>
struct engine::EnumNames<GameManagement::RotationObject::Axis> {
    static constexpr bool defined = true;
    static constexpr std::pair<GameManagement::RotationObject::Axis, const char*> names[] = {
        {GameManagement::RotationObject::Axis::None, "None"},
        {GameManagement::RotationObject::Axis::X, "X"},
        {GameManagement::RotationObject::Axis::Y, "Y"},
        {GameManagement::RotationObject::Axis::Z, "Z"}};
};

using GameManagement::RotationObject;
