#include "src/mechanics/minigames/SoundHit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "src/core/config/Configs.h"
#include "src/game/audio/GameSound.h"
#include "src/game/feedback/Haptics.h"

void SoundHit::Awake() {
    _rigidbody = GetComponent<engine::Rigidbody>();
    if (!_rigidbody) engine::Object::Destroy(this);
}

void SoundHit::OnCollisionEnter(const engine::Collision& collision) {
    engine::Rigidbody* body = _rigidbody.Get();
    if (!body) return;
    // The speed it came in with: after the step that stopped it, the body is at rest.
    if (glm::length(collision.relativeVelocity) < MIN_SPEED) return;
    float now = engine::Time::realtimeSinceStartup();
    if (now - time < PAUSE_S) return;
    GameSettings& settings = Configs::Game.Get();
    float mass = body->mass();
    // A prop of exactly 0.5 counts as big.
    AudioServiceData& sound = mass <= 0.15f  ? settings.Audio_Object_Fall_Small
                              : mass < 0.5f ? settings.Audio_Object_Fall_Med
                                            : settings.Audio_Object_Fall_Big;
    GameSound::PlaySound(sound);
    Haptics::PlayLimited(Haptics::LightImpact);
    time = now;
}
