// Balloon: a balloon with a hook on a string. A sausage that touches the hook hangs on it
// and the balloon carries it up (BalloonLift). Unless AllowPlayerDetach is set the sausage
// cannot swipe itself off: the hook is switched off and the sausage's hold locked, for
// freezing hooks too. A hazard that touches the balloon pops it; one that touches the
// string cuts it. Either way the sausage is let go through its own release path and the
// hook goes. The string is a rope of the rope layer; the hazards' RopeCollisionHandler on it
// tears it, and the balloon hears of it through the rope's Torn.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/render/ParticleSystem.h"
#include "engine/physics/Rope.h"
#include "src/mechanics/switches/HookObject.h"

namespace engine {
class ParticleSystem;
}
class PlayerController;

namespace GameManagement {

class HookObject;

class Balloon final : public engine::Component {
public:
    static constexpr const char* TypeName = "Balloon";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<Balloon>& m);

    /// Pops the balloon (once): logs "POP", lets the sausage go, bursts and vanishes.
    void Pop();
    bool Popped() const { return _popped; }
    /// A sausage hangs on the hook.
    bool Carrying() const;
    /// The string was cut: nothing holds the balloon down any more.
    bool Freed() const { return _freed; }

    bool AllowPlayerDetach = false;

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnHooked();
    void OnRopeTorn();
    /// Lets the hanging sausage go (through the sausage) and switches the hook off.
    void DropHook();

    engine::Ref<engine::ParticleSystem> _popSystem;
    engine::Ref<engine::Rope> _rope;
    engine::Ref<HookObject> _hookObject;
    bool _popped = false;
    bool _freed = false;
};

}  // namespace GameManagement

using GameManagement::Balloon;
