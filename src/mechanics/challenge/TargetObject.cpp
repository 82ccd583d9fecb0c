#include "src/mechanics/challenge/TargetObject.h"

#include "engine/physics/Collider.h"
#include "src/core/config/GameObjectTags.h"
#include "src/player/sausage/PlayerController.h"

void TargetObject::OnTriggerEnter(engine::Collider& other) {
    if (_connected || !other.gameObject().CompareTag(GameObjectTags::BodyPart)) return;
    if (PlayerController* player = PlayerController::Instance)
        _connected = player->Carry(&transform(), _tag, _offset);
}
