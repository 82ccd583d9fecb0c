/*
 * Gathers the non-bot sausages once at the start, then on each physics step finds their centre and
 * pushes the eligible ones towards it. The list is not refreshed, so later arrivals are not
 * pulled.
 */
#include "src/mechanics/minigames/SausagesMagnet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Rigidbody.h"
#include "src/player/sausage/PlayerController.h"

void SausagesMagnet::Start() {
    for (PlayerController* p : engine::FindObjectsOfType<PlayerController>())
        if (!p->IsBot()) _sausages.emplace_back(p);
    if (!_mainSausage) _mainSausage = PlayerController::Instance;
}

// The main sausage, or one on the fork, is not pulled but still counts in the centre if active.
bool SausagesMagnet::Pulled(const PlayerController& s) const {
    return &s != _mainSausage.Get() && s.gameObject().activeInHierarchy() && !s.OnFork();
}

engine::Vec3 SausagesMagnet::SausagesCenter() const {
    engine::Vec3 sum(0);
    int n = 0;
    for (const auto& s : _sausages)
        if (s && s->gameObject().activeInHierarchy()) sum += s->Position(), ++n;
    return n ? sum / float(n) : transform().position();
}

void SausagesMagnet::FixedUpdate() {
    // Taken once before the loop, so each sausage is drawn to the same point.
    engine::Vec3 centre = SausagesCenter();
    for (const auto& s : _sausages) {
        if (!s || !Pulled(*s)) continue;
        if (engine::Rigidbody* body = s->GetBodyCenterRigidbody()) {
            body->WakeUp();  // a sausage at rest would sleep through a gentle pull
            // With power 2, a body 3 units away gets an acceleration of 6.
            body->AddForce(_magnetPower * (centre - body->position()), engine::ForceMode::Acceleration);
        }
    }
}

void SausagesMagnet::fields(engine::Fields& f) { f("_magnetPower", _magnetPower)("_mainSausage", _mainSausage); }
