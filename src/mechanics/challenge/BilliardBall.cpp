/*
 * Lets a ball be pocketed once. The trigger handler checks tag and component, then latches
 * `_hitted`, fires OnHit, takes the ball out of the simulation and hands its transform to the
 * pocket.
 */
#include "src/mechanics/challenge/BilliardBall.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "src/core/Debug.h"
#include "src/core/config/GameObjectTags.h"
#include "src/mechanics/challenge/BilliardHole.h"

void BilliardBall::fields(engine::Fields& f) { f("OnHit", OnHit); }

void BilliardBall::OnTriggerEnter(engine::Collider& other) {
    if (_hitted || !other.gameObject().CompareTag(GameObjectTags::BilliardHole)) return;
    BilliardHole* hole = other.gameObject().GetComponent<BilliardHole>();
    if (!hole) {
        if (!_warned)
            Debug::LogWarning("Billiard ball '" + gameObject().name + "' entered '" + other.gameObject().name +
                              "', tagged as a pocket but without a BilliardHole: ignored");
        _warned = true;
        return;
    }
    // Latched before OnHit, so another trigger entry during or after the listeners' calls can't
    // pocket the ball again.
    _hitted = true;
    OnHit.Invoke();
    // Physics lets go of the ball before AddBall gets its transform; otherwise the simulation
    // could work against the pocket's movement.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    for (engine::Collider* c : gameObject().GetComponents<engine::Collider>()) c->SetEnabled(false);
    hole->AddBall(&transform());
}
