// VFX: the shortcut game code uses to play an effect: `VFX::Emit(asset, position)` is
// `EffectsContainer::Get()->Emit(asset, position)`. Effects may be named by their asset
// path ("effects/StarPickUp.json", as GameSettings holds them); an empty path plays nothing.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}
struct EffectAsset;

namespace VFX {

/// Emits the effect asset at `effectAssetPath` at a world position.
void Emit(const std::string& effectAssetPath, engine::Vec3 position);
/// The same, with the emission turned by Euler angles in degrees.
void Emit(const std::string& effectAssetPath, engine::Vec3 position, engine::Vec3 eulerAngles);
/// Emits at a place given in `parent`'s space (its position and rotation applied).
void Emit(const std::string& effectAssetPath, engine::Vec3 localPosition, engine::Vec3 localEulerAngles,
          const engine::Transform& parent);
/// Emits a loaded asset at a world position.
void Emit(const EffectAsset* asset, engine::Vec3 position);
/// Emits a loaded asset at a world position, turned by Euler angles in degrees.
void Emit(const EffectAsset* asset, engine::Vec3 position, engine::Vec3 eulerAngles);

}  // namespace VFX
