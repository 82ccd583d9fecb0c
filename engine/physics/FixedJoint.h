// FixedJoint: holds two bodies (or a body and the world) in their relative pose.
#pragma once

#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint final : public Joint {
public:
    static constexpr const char* TypeName = "FixedJoint";
    void fields(engine::Fields& f);
};

}  // namespace engine
