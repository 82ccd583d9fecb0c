// Basket: a basketball hoop that dunks the sausage. The player's sausage (never a bot) whose
// body part enters the hoop's box trigger from above (the centre of its body parts above the
// box's centre, cosine to world up over 0.1) is slammed down through it: the rim's solid
// colliders go off, the sausage is launched with Move(_forcePower, hoop, down), the particles
// and the hoop's animation play and OnDunk fires (wire a ChallengeTarget to it). A try, from
// above or below, starts `_activationDelay` real seconds in which the hoop does nothing; the
// rim comes back once they are over. The net (BasketNet) sways with the sausage's body.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class Animation;
class BoxCollider;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
class BasketNet;
#include "src/player/sausage/PlayerController.h"

class Basket final : public engine::Component {
public:
    static constexpr const char* TypeName = "Basket";
    void fields(engine::Fields& f);

    engine::SceneEvent<> OnDunk;
    int Dunks() const { return _dunks; }
    bool RimOn() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnPlayerInitialized(PlayerController* player, engine::Transform* centre);
    void SetRim(bool on);

    float _activationDelay = 2;
    float _forcePower = 10;
    engine::Ref<engine::BoxCollider> _trigger;  // the hoop's box (its own when not set)
    engine::Ref<engine::GameObject> _torusCollider;  // the rim's solid colliders, switched as one
    engine::Ref<BasketNet> _cloth;
    engine::Ref<engine::ParticleSystem> _forceParticles;
    std::string _slamParticlesPrefab;  // an effect asset, emitted at the hoop on a dunk
    engine::Ref<engine::Animation> _animation;

    engine::Ref<PlayerController> _player;
    float _lastActivationTime = -1e9f;
    int _dunks = 0;
    engine::EventToken _initToken;
};
