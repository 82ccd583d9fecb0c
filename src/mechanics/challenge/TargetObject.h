// TargetObject: an object the sausage picks up and carries to the place named by its tag.
// A body part entering its trigger asks the player sausage to carry it (one at a time).
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Fields;
}

class TargetObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "TargetObject";
    void fields(engine::Fields& f);

    /// The name of the place this object belongs to.
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool Connected() const { return _connected; }

private:
    void OnTriggerEnter(engine::Collider& other) override;

    std::string _tag;
    float _offset = 0;
    bool _connected = false;
};
