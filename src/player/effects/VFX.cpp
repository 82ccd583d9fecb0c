// VFX: effect paths resolved to shared assets and handed to the container.
#include "src/player/effects/VFX.h"

#include "engine/core/Transform.h"
#include "src/player/effects/EffectAsset.h"
#include "src/player/effects/EffectsContainer.h"

namespace VFX {

void Emit(const std::string& effectAssetPath, engine::Vec3 position) {
    Emit(effectAssetPath, position, engine::Vec3(0));
}

void Emit(const std::string& effectAssetPath, engine::Vec3 position, engine::Vec3 eulerAngles) {
    if (effectAssetPath.empty()) return;
    std::shared_ptr<EffectAsset> asset = EffectAsset::Load(effectAssetPath);
    Emit(asset.get(), position, eulerAngles);
}

void Emit(const std::string& effectAssetPath, engine::Vec3 localPosition, engine::Vec3 localEulerAngles,
          const engine::Transform& parent) {
    engine::Quat rotation = parent.rotation() * engine::math::Euler(localEulerAngles);
    Emit(effectAssetPath, parent.TransformPoint(localPosition), engine::math::EulerAngles(rotation));
}

void Emit(const EffectAsset* asset, engine::Vec3 position) {
    Emit(asset, position, engine::Vec3(0));
}

void Emit(const EffectAsset* asset, engine::Vec3 position, engine::Vec3 eulerAngles) {
    if (!asset) return;
    if (EffectsContainer* container = EffectsContainer::Get()) container->Emit(asset, position, eulerAngles);
}

}  // namespace VFX
