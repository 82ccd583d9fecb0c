// EffectAsset: loading and sharing of effect records by path.
#include "src/player/effects/EffectAsset.h"

#include <map>

#include "engine/data/FieldCodecs.h"
#include "src/core/Debug.h"

std::shared_ptr<EffectAsset> engine::AssetLoader<EffectAsset>::Load(const std::string& path) {
    return EffectAsset::Load(path);
}

std::string EffectAsset::NameOf(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

std::shared_ptr<EffectAsset> EffectAsset::Load(const std::string& path) {
    // Keyed by the assets folder too: tests switch it.
    static std::map<std::string, std::shared_ptr<EffectAsset>> cache;
    std::string key = engine::Assets::Root() + "|" + path;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Children load lazily (on their first emission), so a loop of children cannot
    // recurse here; the container refuses it when emitting.
    std::shared_ptr<EffectAsset> asset = std::make_shared<EffectAsset>();
    try {
        engine::Json j = engine::Assets::ReadJson(path);
        engine::FieldContext ctx;
        ctx.file = path;
        engine::ReadFields(j, *asset, ctx);
        asset->_name = NameOf(path);
        asset->_path = path;
    } catch (const std::exception& e) {
        Debug::LogError("effect " + path + " could not be read: " + e.what());
        asset = nullptr;
    }
    cache[key] = asset;  // a broken file stays missing: one error, not one per emission
    return asset;
}

void EffectAsset::fields(engine::Fields& f) {
    f("Active", Active);
    f("Prefab", Prefab);
    f("ApplyShape", ApplyShape);
    f("Children", Children);
}
