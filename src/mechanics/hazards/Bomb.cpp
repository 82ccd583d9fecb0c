/*
 * Kills a sausage on contact and blows up. A collision looks for a PlayerController above the
 * touched collider, gives it the push and hands over to DoExplosion, which the method table also
 * exposes by name. Both entries test `_exploded`, so whichever comes first shuts out the other.
 */
#include "src/mechanics/hazards/Bomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "src/core/config/Configs.h"
#include "src/game/audio/GameSound.h"
#include "src/player/sausage/PlayerController.h"

namespace GameManagement {

void Bomb::fields(engine::Fields& f) {
    f("ExplPatricles", ExplPatricles)("anyObject", anyObject)("_isFinishBomb", _isFinishBomb);
    f("_bombForce", _bombForce)("explosion", explosion)("multiplier", multiplier)("View", View);
    f("collider", collider);
}

void Bomb::methods(engine::Methods<Bomb>& m) {
    m("DoExplosion", &Bomb::DoExplosion);
}

void Bomb::OnCollisionEnter(const engine::Collision& collision) {
    if (_exploded || !collision.collider) return;
    engine::Transform& touching = collision.collider->transform();
    // A collider with no parent is not taken for a body part. Bots are not filtered out here.
    PlayerController* player = touching.parent() ? touching.gameObject().GetComponentInParent<PlayerController>() : nullptr;
    if (player && !player->OnFork()) {
        engine::Vec3 d = touching.position() - transform().position();
        float length = glm::length(d);
        // When both positions coincide the direction stays zero, which avoids a division by zero
        // and gives a push of zero.
        if (length > 0) d /= length;
        player->KillPlayer(d * _bombForce, collision.rigidbody, _isFinishBomb);
        // With `anyObject` the explosion is left to the last line, which also runs for a sausage
        // on its fork.
        if (!anyObject) DoExplosion();
    }
    if (anyObject) DoExplosion();
}

void Bomb::DoExplosion() {
    if (_exploded) return;
    _exploded = true;
    if (engine::GameObject* effect = ExplPatricles.Get()) {
        // Freed from the bomb first, or the effect would be destroyed along with its parent at the
        // end of this method.
        effect->transform().SetParent(nullptr, true);
        effect->SetActive(true);
        for (auto* p : effect->GetComponentsInChildren<engine::ParticleSystem>()) p->Play();
        engine::Object::Destroy(effect, 3);
    }
    GameSound::PlaySound(Configs::Game.Get().Audio_Bomb);
    engine::Object::Destroy(&gameObject());
}

}  // namespace GameManagement
