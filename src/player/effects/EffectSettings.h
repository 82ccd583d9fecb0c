// EffectSettings: sits on each particle system of an effect's live copy and does the
// emitting. The system never plays by itself: every burst is asked for, at a position and
// rotation, and fires one frame later plus the system's start delay. The settings of the
// direct children fire with it, each after its own delay. A system's place inside its copy
// is an offset from the emission point, its orientation the cone's before the emission's
// rotation.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/render/ParticleSystem.h"

class EffectSettings final : public engine::Component {
public:
    static constexpr const char* TypeName = "EffectSettings";
    void fields(engine::Fields& f);

    int emissionCount = 1;  // particles per emission

    /// Emits `emissionCount` particles (after one frame and the start delay) at `position`
    /// with the cone turned by `eulerAngles`; then the direct children do the same.
    void Emit(const engine::Vec3& position, const engine::Vec3& eulerAngles, bool applyShape);
    /// The particle system of this object (taken on first use; null when there is none).
    engine::ParticleSystem* Effect();
    /// The settings of the direct children, in child order (taken on first use).
    const std::vector<engine::Ref<EffectSettings>>& ChildSettings();

private:
    void Prepare();
    engine::Routine EmitLater(engine::ParticleEmitParams params, float delay);

    bool _prepared = false;
    engine::Ref<engine::ParticleSystem> effect;
    std::vector<engine::Ref<EffectSettings>> settings;
};
