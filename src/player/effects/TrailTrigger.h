// TrailTrigger: a level zone that switches a sausage's trails as it passes: the enter
// trail plays when any of its colliders comes in; on the way out the enter trail stops
// and the exit trail starts (and keeps going).
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneFile.h"

namespace engine {
class Collider;
}
class TrailReceiver;

class TrailTrigger final : public engine::Component {
public:
    static constexpr const char* TypeName = "TrailTrigger";
    void fields(engine::Fields& f);

    engine::Template TriggerEnterTrail;  // a trail template (carrying a TrailGUID); may be unset
    engine::Template TriggerExitTrail;   // the same; may be unset

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    static TrailReceiver* ReceiverOf(engine::Collider& other);
};
