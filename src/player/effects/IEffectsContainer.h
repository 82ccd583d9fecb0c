// IEffectsContainer: how game code asks for a burst of an effect asset at a place.
#pragma once

#include "engine/core/Math.h"

struct EffectAsset;

class IEffectsContainer {
public:
    virtual ~IEffectsContainer() = default;
    /// Emits `asset` (and its children) at `position`, unrotated.
    virtual void Emit(const EffectAsset* asset, const engine::Vec3& position) = 0;
    /// Emits `asset` (and its children) at `position`, turned by `eulerAngles` (degrees).
    virtual void Emit(const EffectAsset* asset, const engine::Vec3& position,
                      const engine::Vec3& eulerAngles) = 0;
};
