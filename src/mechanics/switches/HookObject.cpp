#include "src/mechanics/switches/HookObject.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "src/core/config/GameObjectTags.h"
#include "src/player/sausage/PlayerController.h"

namespace GameManagement {

void HookObject::methods(engine::Methods<HookObject>& m) {
    m("DisconnectPlayer", &HookObject::DisconnectPlayer);
}

void HookObject::Start() {
    _rigidbody = GetComponent<engine::Rigidbody>();
}

void HookObject::OnCollisionEnter(const engine::Collision& collision) {
    if (_connectedPlayer || !collision.collider) return;
    if (!collision.collider->gameObject().CompareTag(GameObjectTags::BodyPart)) return;
    // The sausage that touched the hook hangs on it, player or bot: a bot's touch never
    // hooks the player.
    PlayerController* player = collision.collider->gameObject().GetComponentInParent<PlayerController>();
    engine::Ref<HookObject> self(this);
    auto letGo = [self](engine::Vec2 push) {
        if (self) self->DisconnectPlayer(push);
    };
    if (!player || !player->HangOn(collision.collider, this, _freezePlayer, letGo)) return;
    if (!_freezePlayer) ConnectPlayer(collision.rigidbody);
    _connectedPlayer = true;
    _connected = player;
    OnPlayerConnected.Raise();
    OnHook.Invoke();
}

void HookObject::ConnectPlayer(engine::Rigidbody* body) {
    if (!isActiveAndEnabled()) return;
    DisconnectPlayer({0, 0});
    // A joint needs a body on its own object; a hook placed without one holds still.
    if (!GetComponent<engine::Rigidbody>())
        gameObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    _joint = gameObject().AddComponent<engine::FixedJoint>();
    _joint->SetConnectedBody(body);
}

void HookObject::DisconnectPlayer(engine::Vec2 direction) {
    if (!isActiveAndEnabled()) return;
    if (_joint) engine::Object::Destroy(_joint.Get());
    _joint.Reset();
    if (_rigidbody)
        _rigidbody->AddForce({direction.x * 100, direction.y * 100, 0}, engine::ForceMode::VelocityChange);
    if (_connectedPlayer)
        if (PlayerController* player = _connected.Get()) StandClear(*player);
    _connectedPlayer = false;
}

void HookObject::StandClear(PlayerController& player) {
    // The held part hangs pressed against the bar: a fling up or across from there would
    // drive it into the bar, which eats most of the swipe. The bar lets the sausage through
    // until it has swung clear, then catches again (a weak swipe that stays on it hangs on).
    std::vector<engine::Collider*> bars;
    for (engine::Collider* c : gameObject().GetComponents<engine::Collider>())
        if (!c->isTrigger()) bars.push_back(c);
    for (engine::Collider* part : player.gameObject().GetComponentsInChildren<engine::Collider>()) {
        if (!part->gameObject().CompareTag(GameObjectTags::BodyPart)) continue;
        for (engine::Collider* bar : bars) {
            if (engine::Physics::GetIgnoreCollision(*bar, *part)) continue;
            engine::Physics::IgnoreCollision(*bar, *part);
            _clearOf.push_back({engine::Ref<engine::Collider>(bar), engine::Ref<engine::Collider>(part)});
        }
    }
    Invoke([self = engine::Ref<HookObject>(this)] {
        if (self) self->CatchAgain();
    }, LET_GO_CLEARANCE);
}

void HookObject::CatchAgain() {
    for (auto& [bar, part] : _clearOf)
        if (bar && part) engine::Physics::IgnoreCollision(*bar, *part, false);
    _clearOf.clear();
}

}  // namespace GameManagement

void GameManagement::HookObject::fields(engine::Fields& f) {
    f("OnHook", OnHook);
    f("_freezePlayer", _freezePlayer);
}
