// EffectsContainer: the one object ("Effects Container", kept across scene loads) under
// which every effect has a single live copy, made on the effect's first emission and
// re-emitted at any place afterwards, so a burst never creates objects.
#pragma once

#include <map>
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/player/effects/IEffectsContainer.h"

class EffectSettings;

class EffectsContainer final : public engine::Component, public IEffectsContainer {
public:
    static constexpr const char* TypeName = "EffectsContainer";
    static constexpr const char* OBJECT_NAME = "Effects Container";
    /// Longest chain of child effects followed (a longer one is a loop in the assets).
    static constexpr int MAX_CHILD_DEPTH = 8;

    /// The container of the application; reads null until `Get()` first makes it.
    static inline engine::Ref<EffectsContainer> Instance;
    /// The container, made (and kept across scene loads) on first use; null without a world.
    static EffectsContainer* Get();

    void Emit(const EffectAsset* asset, const engine::Vec3& position) override;
    void Emit(const EffectAsset* asset, const engine::Vec3& position,
              const engine::Vec3& eulerAngles) override;

    /// The settings of the live copy of `asset`; null before its first emission.
    EffectSettings* LiveCopy(const EffectAsset* asset) const;
    /// How many live copies exist.
    std::size_t LiveCopyCount() const;

protected:
    void Awake() override;

private:
    void Emit(const EffectAsset* asset, const engine::Vec3& position, const engine::Vec3& eulerAngles,
              int depth);
    EffectSettings* CopyFor(const EffectAsset& asset);

    std::map<const EffectAsset*, engine::Ref<EffectSettings>> _effects;
    std::set<const EffectAsset*> _broken;  // assets whose copy could not be made
};
