// HookObject: a hook that catches the sausage. A body part that touches it while no one
// hangs on it asks that part's own sausage (player or bot) to hang; a freezing hook lets the sausage pin the touching
// part itself, any other hook holds the part with a fixed joint. A swipe (or the fork)
// lets go through DisconnectPlayer, which gives the hook's own body a push along the swipe.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"

#include <utility>
#include <vector>

namespace engine {
class Collider;
class FixedJoint;
class Rigidbody;
}  // namespace engine

class PlayerController;

namespace GameManagement {

class HookObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "HookObject";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<HookObject>& m);

    /// Whether the sausage pins the touching part itself (true) or the hook holds it with a joint.
    bool FreezePlayer() const { return _freezePlayer; }
    void SetFreezePlayer(bool value) { _freezePlayer = value; }
    bool ConnectedPlayer() const { return _connectedPlayer; }
    /// The sausage hanging on the hook (null while none does).
    PlayerController* Connected() const { return _connectedPlayer ? _connected.Get() : nullptr; }
    /// Holds `body` with a fixed joint (only while enabled).
    void ConnectPlayer(engine::Rigidbody* body);
    /// Lets go; the hook's own body is pushed along `direction` × 100 (only while enabled).
    /// The sausage that hung on it passes through the bar for LET_GO_CLEARANCE seconds.
    void DisconnectPlayer(engine::Vec2 direction);

    /// Seconds after letting go in which the bar does not stop (or catch) that sausage.
    static constexpr float LET_GO_CLEARANCE = 0.6f;

    engine::SceneEvent<> OnHook;
    /// Raised when a sausage starts hanging (the balloon listens).
    engine::Event<> OnPlayerConnected;

private:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void StandClear(PlayerController& player);
    void CatchAgain();

    engine::Ref<engine::FixedJoint> _joint;
    bool _freezePlayer = true;
    bool _connectedPlayer = false;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<PlayerController> _connected;
    std::vector<std::pair<engine::Ref<engine::Collider>, engine::Ref<engine::Collider>>> _clearOf;
};

}  // namespace GameManagement

using GameManagement::HookObject;
