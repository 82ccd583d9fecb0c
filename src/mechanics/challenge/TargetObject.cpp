#include "src/mechanics/challenge/TargetObject.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider.h"
#include "src/core/config/GameObjectTags.h"
#include "src/player/sausage/PlayerController.h"

void TargetObject::fields(engine::Fields& f) {
    f("_tag", _tag);
    f("_offset", _offset);
}

void TargetObject::OnTriggerEnter(engine::Collider& other) {
    if (_connected || !other.gameObject().CompareTag(GameObjectTags::BodyPart)) return;
    if (PlayerController* player = PlayerController::Instance)
        _connected = player->Carry(&transform(), _tag, _offset);
}
