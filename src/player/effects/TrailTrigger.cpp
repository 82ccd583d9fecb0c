// TrailTrigger: trail switching on trigger entry and exit.
#include "src/player/effects/TrailTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "src/player/effects/TrailGUID.h"
#include "src/player/effects/TrailReceiver.h"

TrailReceiver* TrailTrigger::ReceiverOf(engine::Collider& other) {
    // The sausage's root is not the scene's: levels hold their sausages under a "Level" object.
    return other.gameObject().GetComponentInParent<TrailReceiver>();
}

void TrailTrigger::OnTriggerEnter(engine::Collider& other) {
    TrailReceiver* receiver = ReceiverOf(other);
    if (receiver && TriggerEnterTrail) receiver->PlayTrail(TrailGUID::IdOf(TriggerEnterTrail));
}

void TrailTrigger::OnTriggerExit(engine::Collider& other) {
    TrailReceiver* receiver = ReceiverOf(other);
    if (!receiver) return;
    if (TriggerEnterTrail) receiver->StopTrail(TrailGUID::IdOf(TriggerEnterTrail));
    if (TriggerExitTrail) receiver->PlayTrail(TrailGUID::IdOf(TriggerExitTrail));
}

void TrailTrigger::fields(engine::Fields& f) { f("TriggerEnterTrail", TriggerEnterTrail)("TriggerExitTrail", TriggerExitTrail); }
