// DeathObject: lethal scenery (saws, knives...). A body part touching it kills its sausage
// with a push given in a frame that looks from the part towards the hazard; a small sausage
// survives unless the hazard kills small ones too. A hazard may play a looping sound while
// enabled; Deactivate() makes it harmless, lets it fall and shrinks it away.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace GameManagement {

class DeathObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "DeathObject";
    /// Real seconds between two kills tried by the same hazard.
    static constexpr float COLLISION_DELAY = 0.5f;

    void fields(engine::Fields& f);
    static void methods(engine::Methods<DeathObject>& m);

    /// Switches the hazard off: it falls, fires OnDeactivated and vanishes after 2.5 s.
    void Deactivate();
    bool IsActive() const { return _active; }

    engine::SceneEvent<> OnDeactivated;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    engine::Routine Vanish();

    bool _killSmallSausage = false;
    engine::Vec3 _playerCollisionForce{0};
    engine::Ref<engine::ParticleSystem> _playerCollisionParticles;
    engine::AssetRef<engine::AudioClip> _loopClip;
    bool _isFinishDeathObject = false;
    float _collisionTime = -2147483648.0f;
    engine::Ref<engine::AudioSource> _killObjectLoopSource;
    bool _active = true;
};

}  // namespace GameManagement

using GameManagement::DeathObject;
