// FollowTargetAxis: keeps an object on a target along chosen axes, holding fixed values on
// the others (a shadow that follows the sausage in x but stays on the floor, say).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class Transform;
}

struct FollowTargetAxisSettings {
    bool followX = true, followY = true, followZ = true;
    float positionX = 0, positionY = 0, positionZ = 0;
    void fields(engine::Fields& f);
};

class FollowTargetAxis final : public engine::Component {
public:
    static constexpr const char* TypeName = "FollowTargetAxis";
    void fields(engine::Fields& f);

    engine::Ref<engine::Transform> target;
    FollowTargetAxisSettings settings;

    /// A new object "FollowTargetAxis (<target name>)" that follows `target`.
    static FollowTargetAxis* Create(engine::Transform* target, const FollowTargetAxisSettings& settings);

private:
    void LateUpdate() override;
};
