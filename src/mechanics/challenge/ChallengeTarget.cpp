/*
 * Counts a goal in two stages: Register raises the controller's total, and Passed raises its
 * passed number. Trigger and collision contacts both go through Touched, which filters them and
 * calls the same Passed that is exposed by name in the method table. Two flags keep each stage
 * from running twice.
 */
#include "src/mechanics/challenge/ChallengeTarget.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "src/core/config/GameObjectTags.h"
#include "src/mechanics/challenge/ChallengeController.h"
#include "src/mechanics/challenge/PlayerOfBody.h"

void ChallengeTarget::fields(engine::Fields& f) {
    f("Active", Active)("_passOnTouch", _passOnTouch)("_waitingLook", _waitingLook)("_doneLook", _doneLook);
    f("OnPassed", OnPassed);
}

void ChallengeTarget::methods(engine::Methods<ChallengeTarget>& m) { m("Passed", &ChallengeTarget::Passed); }

void ChallengeTarget::Start() { Register(); }

void ChallengeTarget::Register() {
    // An inactive target adds nothing to the total, so the challenge can be won without it.
    if (!Active || _registered) return;
    _registered = true;
    ChallengeController::Instance(gameObject().scene())->Add(this);
}

void ChallengeTarget::Passed() {
    if (!Active || _passed) return;
    Register();  // passed before it first ran: it still counts once
    // The controller caps passed at the total, so registration has to come first: with a total of
    // 0, min(0 + 1, 0) would lose this pass.
    ChallengeController::Instance(gameObject().scene())->Pass(this);
    // Set before the event, so a listener that calls Passed again returns at once.
    _passed = true;
    if (auto* g = _waitingLook.Get()) g->SetActive(false);
    if (auto* g = _doneLook.Get()) g->SetActive(true);
    OnPassed.Invoke();
}

void ChallengeTarget::Touched(engine::GameObject& other) {
    if (!_passOnTouch || _passed) return;
    if (PlayerOfBody::LivePlayer(other)) Passed();
}

void ChallengeTarget::OnTriggerEnter(engine::Collider& other) { Touched(other.gameObject()); }

void ChallengeTarget::OnCollisionEnter(const engine::Collision& collision) {
    if (engine::GameObject* g = collision.gameObject()) Touched(*g);
}
