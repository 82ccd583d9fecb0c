// EffectsContainer: the live copies and the emission of an asset with its children.
#include "src/player/effects/EffectsContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/SceneFile.h"
#include "src/core/Debug.h"
#include "src/player/effects/EffectAsset.h"
#include "src/player/effects/EffectSettings.h"

// Instance is stored by Awake, not here, so the next call finds this container only because Awake
// has run on it. Without a current world nothing is created and callers must cope with null.
EffectsContainer* EffectsContainer::Get() {
    if (EffectsContainer* c = Instance.Get()) return c;
    if (!engine::World::Current()) return nullptr;
    engine::GameObject* g = engine::GameObject::Create(OBJECT_NAME);
    engine::GameObject::DontDestroyOnLoad(g);
    return g->AddComponent<EffectsContainer>();
}

void EffectsContainer::Awake() {
    Instance = engine::Ref<EffectsContainer>(this);
}

void EffectsContainer::Emit(const EffectAsset* asset, const engine::Vec3& position) {
    Emit(asset, position, engine::Vec3(0), 0);
}

void EffectsContainer::Emit(const EffectAsset* asset, const engine::Vec3& position,
                            const engine::Vec3& eulerAngles) {
    Emit(asset, position, eulerAngles, 0);
}

// The worker behind both public overloads, which start it at depth 0. Each level of children adds
// one, so depths 0 to 8 emit and depth 9 is refused: an asset whose only child is itself bursts
// nine times, then logs the loop.
void EffectsContainer::Emit(const EffectAsset* asset, const engine::Vec3& position,
                            const engine::Vec3& eulerAngles, int depth) {
    // An inactive asset ends its whole branch without an error: its children are not visited
    // either.
    if (!asset || !asset->Active) return;
    const std::string check = "Check \"" + asset->Name() + "\"";
    if (depth > MAX_CHILD_DEPTH) {
        Debug::LogError(check + ": its child effects loop");
        return;
    }
    try {
        EffectSettings* copy = CopyFor(*asset);
        if (!copy) {
            Debug::LogError(check);
            return;
        }
        copy->Emit(position, eulerAngles, asset->ApplyShape);
        for (const engine::AssetRef<EffectAsset>& child : asset->Children) {
            // Through the shared cache, not child.Get(): the reference would keep the asset it
            // names, so an asset listing itself (or a loop of them) would own itself and leak.
            std::shared_ptr<EffectAsset> loaded = child ? EffectAsset::Load(child.path()) : nullptr;
            // A missing child ends the loop: children listed before it have already been emitted,
            // those after it are not.
            if (!loaded) {
                Debug::LogError(check + ": child effect " + child.path() + " is missing");
                return;
            }
            // The raw pointer stays valid because the cache in EffectAsset::Load holds the asset,
            // and its fixed address is what CopyFor uses as the key.
            Emit(loaded.get(), position, eulerAngles, depth + 1);
        }
    } catch (const std::exception& e) {
        Debug::LogError(check + ": " + e.what());
    }
}

EffectSettings* EffectsContainer::CopyFor(const EffectAsset& asset) {
    // An entry whose copy has been destroyed reads null and falls through, so a fresh copy is made
    // and replaces it below.
    if (auto it = _effects.find(&asset); it != _effects.end())
        if (EffectSettings* s = it->second.Get()) return s;
    if (_broken.count(&asset)) return nullptr;  // reported already; do not copy again
    engine::GameObject* copy = asset.Prefab ? engine::Instantiate(asset.Prefab, &transform()) : nullptr;
    EffectSettings* settings = copy ? copy->GetComponent<EffectSettings>() : nullptr;
    if (!settings) {
        // A copy without EffectSettings on its root cannot emit, so it is removed rather than left
        // under the container.
        if (copy) engine::Object::Destroy(copy);
        _broken.insert(&asset);
        return nullptr;
    }
    copy->name = asset.Name();
    _effects[&asset] = engine::Ref<EffectSettings>(settings);
    return settings;
}

EffectSettings* EffectsContainer::LiveCopy(const EffectAsset* asset) const {
    auto it = _effects.find(asset);
    return it == _effects.end() ? nullptr : it->second.Get();
}

std::size_t EffectsContainer::LiveCopyCount() const {
    std::size_t n = 0;
    // Entries of destroyed copies stay in the map, so the count goes by references that still
    // resolve and not by the map's size.
    for (auto& [asset, settings] : _effects)
        if (settings.Get()) ++n;
    return n;
}
