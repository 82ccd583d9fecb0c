/*
 * Kills a sausage when one of its body parts hits the hazard, and takes the hazard out of play on
 * demand. A collision passes three gates in turn: the hazard is active, enough time has gone by
 * since the last counted touch, and the sausage may be killed. Deactivate shuts the first gate and
 * hands the object to a routine that shrinks and destroys it. The loop's source found in Start is
 * shared by the enable, disable and deactivate paths.
 */
#include "src/mechanics/hazards/DeathObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"
#include "src/core/Utils.h"
#include "src/core/config/Configs.h"
#include "src/core/config/GameObjectTags.h"
#include "src/game/audio/GameSound.h"
#include "src/player/sausage/PlayerController.h"

namespace GameManagement {

using engine::Vec3;

void DeathObject::fields(engine::Fields& f) {
    f("_killSmallSausage", _killSmallSausage)("_playerCollisionForce", _playerCollisionForce);
    f("_playerCollisionParticles", _playerCollisionParticles)("_loopClip", _loopClip);
    f("_isFinishDeathObject", _isFinishDeathObject)("OnDeactivated", OnDeactivated);
}

void DeathObject::methods(engine::Methods<DeathObject>& m) {
    m("Deactivate", &DeathObject::Deactivate);
}

void DeathObject::Start() {
    if (!_loopClip) return;
    IAudioService* audio = Services::Audio();
    if (!audio) return;
    // The source is asked for by a name taken from the clip's path, so hazards with the same clip
    // ask under the same name.
    std::string name = Utility::GetSceneNameFromScenePath(_loopClip.path());
    if (engine::AudioSource* source = audio->GetSource(name, true)) {
        _killObjectLoopSource = source;
        source->SetClip(_loopClip);
        source->SetLoop(true);
        source->Play();
    }
}

void DeathObject::OnEnable() {
    // Null until Start has found a source; Start plays the loop the first time itself.
    if (_killObjectLoopSource) _killObjectLoopSource->Play();
}

void DeathObject::OnDisable() {
    if (_killObjectLoopSource) _killObjectLoopSource->Stop();
}

void DeathObject::OnCollisionEnter(const engine::Collision& collision) {
    if (!_active || !collision.collider) return;
    engine::GameObject& other = collision.collider->gameObject();
    PlayerController* player = nullptr;
    float now = engine::Time::realtimeSinceStartup();
    // The time is stamped even when the touch ends in no kill: after a touch at 10.0 s the next
    // one counts only past 10.5 s. The many parts of one sausage thus do not each try a kill.
    if (other.CompareTag(GameObjectTags::BodyPart) && now > _collisionTime + COLLISION_DELAY) {
        _collisionTime = now;
        player = other.GetComponentInParent<PlayerController>();
        Debug::Log("try kill sasuagesgege");
    }
    if (player && !player->OnFork() && (player->CurrentSizeType == SizeType::Default || _killSmallSausage)) {
        Vec3 d = transform().position() - other.transform().position();
        float length = glm::length(d);
        Vec3 force = _playerCollisionForce;
        // With both centres at one point there is no direction to normalise, so the force goes in
        // unrotated.
        if (length > 0)
            force = engine::math::LookRotation(d / length, engine::math::Forward) * _playerCollisionForce;
        player->KillPlayer(force, collision.rigidbody, _isFinishDeathObject);
        if (Configs::Remote.Get().Data.ForceInsteadDeath && _playerCollisionParticles)
            for (auto* p :
                 _playerCollisionParticles->gameObject().GetComponentsInChildren<engine::ParticleSystem>())
                p->Play();
        GameSound::PlaySound(Configs::Game.Get().Audio_Saw_sausage);
    }
    // Balloons popping on hazards join here once balloons exist.
}

void DeathObject::Deactivate() {
    if (!_active) return;
    if (_killObjectLoopSource) _killObjectLoopSource->Stop();
    transform().SetParent(nullptr, true);
    StartRoutine(Vanish());
    if (!GetComponent<engine::Rigidbody>()) gameObject().AddComponent<engine::Rigidbody>();
    OnDeactivated.Invoke();
    _active = false;
}

engine::Routine DeathObject::Vanish() {
    co_await engine::GameSeconds(2);
    float t = 0;
    Vec3 start = transform().localScale();
    while (true) {
        if (t >= 1) {
            engine::Object::Destroy(&gameObject());
            co_return;
        }
        // A rate of 2 takes t from 0 to 1 in half a second. The end is tested at the top of the
        // loop, so the object is left at zero size for a frame before it is destroyed.
        t += 2 * engine::Time::deltaTime();
        transform().SetLocalScale(engine::math::Lerp(start, Vec3(0), Utils::Clamp(t, 0, 1)));
        co_await engine::NextFrame();
    }
}

}  // namespace GameManagement
