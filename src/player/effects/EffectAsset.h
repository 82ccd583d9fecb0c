// EffectAsset: a configuration asset that describes one short burst of particles: the
// particle-system template its live copy is made from, whether the particles spread over
// the system's shape, and child effects emitted together with it. Stored as JSON files
// ("effects/StarPickUp.json"), loaded once and shared, so a change at run time (switching
// `Active` off) is seen by every later emission.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneFile.h"

struct EffectAsset;

template <>
struct engine::AssetLoader<EffectAsset> {
    static std::shared_ptr<EffectAsset> Load(const std::string& path);
};

struct EffectAsset {
    bool Active = true;                                   // an inactive asset emits nothing
    engine::Template Prefab;                              // particle-system template of the live copy
    bool ApplyShape = true;                               // spread over the system's shape about the position
    std::vector<engine::AssetRef<EffectAsset>> Children;  // emitted together with this one

    void fields(engine::Fields& f);

    /// The asset's name: its file name without folder and extension ("StarPickUp").
    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }

    /// The shared asset at `path` (loaded on first use); null, with an error logged once,
    /// when the file is missing or broken.
    static std::shared_ptr<EffectAsset> Load(const std::string& path);
    /// The name an asset at `path` has ("effects/KeyPickup.json" -> "KeyPickup").
    static std::string NameOf(const std::string& path);

private:
    std::string _name;
    std::string _path;
};
