// Bomb: a black bomb with a burning fuse. A sausage touching it (anywhere but on the fork)
// is killed with a push straight away from the bomb, and the bomb explodes; with
// `anyObject` it explodes on the first contact of any kind. DoExplosion() sets the effect
// child free, plays it for 3 s, sounds the bang and removes the bomb, exactly once even when
// several contacts arrive in one step.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class GameObject;
class Collider;
}  // namespace engine

namespace GameManagement {

class Bomb final : public engine::Component {
public:
    static constexpr const char* TypeName = "Bomb";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<Bomb>& m);

    /// Explodes at once (the bubble calls it too); later calls do nothing.
    void DoExplosion();
    bool Exploded() const { return _exploded; }

    /// The explosion effect, a child of the bomb (inactive until the bang).
    engine::Ref<engine::GameObject> ExplPatricles;
    /// Explode on contact with anything, not only the sausage.
    bool anyObject = false;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool _isFinishBomb = false;
    float _bombForce = 10;
    // Parts of the look that the bomb's own logic leaves alone.
    engine::Ref<engine::GameObject> explosion, View;
    float multiplier = 1;
    engine::Ref<engine::Collider> collider;
    bool _exploded = false;
};

}  // namespace GameManagement

using GameManagement::Bomb;
