// BilliardBall: a ball the sausage knocks into a pocket. The first time it enters a trigger
// tagged "BilliardHole" that carries a BilliardHole, OnHit fires, the ball stops being
// simulated (kinematic, collider off) and the pocket draws it in. A tagged trigger without
// a pocket component is not a pocket: the ball rolls on (logged once).
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"

class BilliardBall final : public engine::Component {
public:
    static constexpr const char* TypeName = "BilliardBall";
    void fields(engine::Fields& f);

    engine::SceneEvent<> OnHit;
    bool Hitted() const { return _hitted; }

private:
    void OnTriggerEnter(engine::Collider& other) override;

    bool _hitted = false;
    bool _warned = false;
};
