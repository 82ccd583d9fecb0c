/*
 * Turns a touch into a pick-up: the trigger asks the touching sausage to carry this object, and
 * the state here changes only if it agrees. The place that takes the object calls Delivered to end
 * the carrying.
 */
#include "src/mechanics/challenge/TargetObject.h"

#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "src/mechanics/challenge/PlayerOfBody.h"

void TargetObject::fields(engine::Fields& f) {
    f("_tag", _tag);
    f("_offset", _offset);
}

void TargetObject::OnTriggerEnter(engine::Collider& other) {
    if (_connected || _delivered) return;
    PlayerController* player = PlayerOfBody::LivePlayer(other.gameObject());
    // A refused Carry leaves the object as it was, so a later touch can try again.
    if (!player || !player->Carry(&transform(), _tag, _offset)) return;
    _connected = true;
    _carrier = engine::Ref<PlayerController>(player);
    // Carried, it rides on the body: a body of its own would fight the sausage.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
}

void TargetObject::Delivered() {
    _connected = false;
    _delivered = true;
    _carrier.Reset();
}
