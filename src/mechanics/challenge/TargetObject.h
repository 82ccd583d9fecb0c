// TargetObject: an object the sausage picks up and carries to the place named by its tag.
// A body part of the player's sausage (never a bot's) entering its trigger asks that very
// sausage to carry it; a sausage carries one object at a time.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

#include "src/player/sausage/PlayerController.h"

class TargetObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "TargetObject";
    void fields(engine::Fields& f);

    /// The name of the place this object belongs to.
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool Connected() const { return _connected; }
    /// The sausage carrying it (null before it is picked up and once it is delivered).
    PlayerController* Carrier() const { return _carrier.Get(); }
    /// A place took it: it is nobody's load any more and cannot be picked up again.
    void Delivered();

private:
    void OnTriggerEnter(engine::Collider& other) override;

    std::string _tag;
    float _offset = 0;
    bool _connected = false;
    bool _delivered = false;
    engine::Ref<PlayerController> _carrier;
};
