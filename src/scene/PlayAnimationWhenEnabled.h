// PlayAnimationWhenEnabled: each time its object is switched on, the object's Animation plays
// its default clip from the start (stopping any other), so a pop-in runs at every showing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class Animation;
}

class PlayAnimationWhenEnabled final : public engine::Component {
public:
    static constexpr const char* TypeName = "PlayAnimationWhenEnabled";
    void fields(engine::Fields&) {}

private:
    void Awake() override;
    void OnEnable() override;
    engine::Ref<engine::Animation> _animation;
};
