// EffectAutoDestroy: waits for the particles under it to die out.
#include "src/player/effects/EffectAutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/render/ParticleSystem.h"

void EffectAutoDestroy::Update() {
    _age += engine::Time::deltaTime();
    bool alive = false;
    for (engine::ParticleSystem* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>())
        alive = alive || ps->isAlive();
    // Not before the first update has passed: systems that play on awake start in Start.
    if ((!alive && _age > 0) || _age >= _maxLifetime) engine::Object::Destroy(&gameObject());
}

void EffectAutoDestroy::fields(engine::Fields& f) { f("_maxLifetime", _maxLifetime); }
