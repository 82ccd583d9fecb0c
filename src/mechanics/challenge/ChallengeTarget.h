// ChallengeTarget: one goal of a challenge level. An active target registers with the level's
// ChallengeController when it first runs; Passed() (wired by level authors to whatever
// completes it: a dunk, a pocketed ball, a delivered object) counts it once.
//
// With `_passOnTouch` the target is a board to hit: the first body part of the player's
// sausage (never a bot's) that touches its collider or enters its trigger passes it. On
// passing, `_doneLook` is switched on, `_waitingLook` off, and OnPassed fires.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class GameObject;
struct Collision;
}  // namespace engine

class ChallengeTarget final : public engine::Component {
public:
    static constexpr const char* TypeName = "ChallengeTarget";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<ChallengeTarget>& m);

    /// Whether the target takes part (set before the level runs).
    bool Active = true;
    void Passed();
    bool IsPassed() const { return _passed; }

    engine::SceneEvent<> OnPassed;

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Register();
    void Touched(engine::GameObject& other);

    bool _passOnTouch = false;
    engine::Ref<engine::GameObject> _waitingLook, _doneLook;
    bool _registered = false;
    bool _passed = false;
};
