/*
 * Takes a matching item from the sausage that touches the trigger and settles it in the container.
 * The item's TargetObject, if it has one, is told of the delivery before the event fires.
 */
#include "src/mechanics/challenge/TargetPlace.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "src/mechanics/challenge/PlayerOfBody.h"
#include "src/mechanics/challenge/TargetObject.h"

void TargetPlace::fields(engine::Fields& f) {
    f("_tag", _tag)("_container", _container)("OnActivated", OnActivated);
}

void TargetPlace::OnTriggerEnter(engine::Collider& other) {
    if (_activated) return;
    // The sausage that touched the place, never whichever one is the player now.
    PlayerController* player = PlayerOfBody::LivePlayer(other.gameObject());
    if (!player) return;
    engine::Transform* item = player->DropAt(_tag);
    // With no item handed over, the place stays open for a later touch.
    if (!item) return;
    engine::Transform* into = _container ? _container.Get() : &transform();
    // The parent is set first because the local position and rotation below are measured from it.
    item->SetParent(into, true);
    item->SetLocalPosition({0, 0, 0});
    item->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    if (auto* target = item->gameObject().GetComponent<TargetObject>()) target->Delivered();
    _activated = true;
    OnActivated.Invoke();
}
