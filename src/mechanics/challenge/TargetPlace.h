// TargetPlace: where a carried TargetObject belongs. A body part of the sausage that carries
// the object with this place's tag entering the trigger drops it here: the object goes into
// `_container` (local zero, unturned), OnActivated fires and the place stays done for good.
// A sausage carrying an object of another tag keeps it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class Transform;
}

class TargetPlace final : public engine::Component {
public:
    static constexpr const char* TypeName = "TargetPlace";
    void fields(engine::Fields& f);

    bool Activated() const { return _activated; }
    engine::SceneEvent<> OnActivated;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    std::string _tag;
    engine::Ref<engine::Transform> _container;
    bool _activated = false;
};
