/*
 * Subscribes to a rope's contact event while enabled and passes on a tear when a hazard is
 * touched. The token ties each subscription to its removal, and is cleared so that the next enable
 * starts afresh.
 */
#include "src/mechanics/hazards/RopeCollisionHandler.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rope.h"
#include "src/mechanics/hazards/DeathObject.h"

void RopeCollisionHandler::OnEnable() {
    if (!solver) solver = GetComponent<engine::Rope>();
    if (!solver) return;
    _token = solver->Contact.Subscribe(this, [this](int element, engine::Collider& other) { OnContact(element, other); });
}

void RopeCollisionHandler::OnDisable() {
    if (solver && _token) solver->Contact.Unsubscribe(_token);
    _token = {};
}

void RopeCollisionHandler::OnContact(int element, engine::Collider& other) {
    // Tear is given only an element below the rope's current count.
    if (!solver || element >= solver->ElementCount()) return;
    if (other.gameObject().GetComponentInParent<DeathObject>()) solver->Tear(element);
}

void RopeCollisionHandler::fields(engine::Fields& f) { f("solver", solver); }
