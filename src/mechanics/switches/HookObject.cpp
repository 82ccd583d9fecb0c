#include "src/mechanics/switches/HookObject.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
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
    _connectedPlayer = false;
}

}  // namespace GameManagement

void GameManagement::HookObject::fields(engine::Fields& f) {
    f("OnHook", OnHook);
    f("_freezePlayer", _freezePlayer);
}
