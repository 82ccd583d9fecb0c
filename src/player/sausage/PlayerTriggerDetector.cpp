/*
 * Raises one event when a collider tagged as a body part enters the trigger and another when one
 * leaves, without counting, so three such colliders passing through raise each event three times.
 */
#include "src/player/sausage/PlayerTriggerDetector.h"

#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "src/core/config/GameObjectTags.h"

void PlayerTriggerDetector::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(GameObjectTags::BodyPart)) OnPlayerTriggerEnter.Invoke();
}

void PlayerTriggerDetector::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag(GameObjectTags::BodyPart)) OnPlayerTriggerExit.Invoke();
}

void PlayerTriggerDetector::fields(engine::Fields& f) {
    f("OnPlayerTriggerEnter", OnPlayerTriggerEnter);
    f("OnPlayerTriggerExit", OnPlayerTriggerExit);
}
