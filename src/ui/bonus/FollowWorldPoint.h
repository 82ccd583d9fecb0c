// FollowWorldPoint: keeps a UI rectangle over a point of the 3D scene as the main camera
// sees it (the chest room's coin sums float over their chests). The rectangle is anchored at
// the bottom left of a parent that covers the screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneFile.h"

class FollowWorldPoint final : public engine::Component {
public:
    static constexpr const char* TypeName = "FollowWorldPoint";
    void fields(engine::Fields& f);

private:
    void LateUpdate() override;
    engine::Ref<engine::Transform> _target;
    engine::Vec3 _offset{0, 0, 0};  // world units from the target
};
