// EffectSettings: first-use preparation of the particle system and delayed emission.
#include "src/player/effects/EffectSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

void EffectSettings::Prepare() {
    if (_prepared) return;
    _prepared = true;
    effect = GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* ps = effect.Get()) {
        // It only emits on request: no automatic play, no steady stream.
        ps->SetPlayOnAwake(false);
        ps->SetRateOverTime(0);
        ps->SetLooping(false);
        ps->Stop();
    }
    for (engine::Transform* child : transform().children())
        if (auto* s = child->gameObject().GetComponent<EffectSettings>()) settings.emplace_back(s);
}

engine::ParticleSystem* EffectSettings::Effect() {
    Prepare();
    return effect.Get();
}

const std::vector<engine::Ref<EffectSettings>>& EffectSettings::ChildSettings() {
    Prepare();
    return settings;
}

void EffectSettings::Emit(const engine::Vec3& position, const engine::Vec3& eulerAngles, bool applyShape) {
    Prepare();
    engine::ParticleSystem* ps = effect.Get();
    if (!ps || !gameObject().activeInHierarchy()) return;
    // The system's authored place in its copy is an offset from the emission point (a burst
    // pulled towards the camera stays in front of the wall it hit), and its authored
    // orientation is turned by the emission's rotation.
    const engine::Quat turn = engine::math::Euler(eulerAngles);
    const engine::Vec3 offset = ps->transform().position() - transform().root().position();
    engine::ParticleEmitParams params;
    params.position = position + turn * offset;
    params.rotation = turn * ps->transform().rotation();
    params.applyShape = applyShape;
    StartRoutine(EmitLater(params, ps->startDelay()));
    for (const engine::Ref<EffectSettings>& child : settings)
        if (EffectSettings* s = child.Get()) s->Emit(position, eulerAngles, applyShape);
}

engine::Routine EffectSettings::EmitLater(engine::ParticleEmitParams params, float delay) {
    co_await engine::NextFrame();
    if (delay > 0) co_await engine::GameSeconds(delay);
    if (engine::ParticleSystem* ps = effect.Get()) ps->Emit(emissionCount, params);
}

void EffectSettings::fields(engine::Fields& f) { f("emissionCount", emissionCount); }
