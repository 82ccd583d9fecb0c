// TrailGUID: playing and stopping a trail, and reading a trail template's id.
#include "src/player/effects/TrailGUID.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "engine/data/FieldCodecs.h"
#include "engine/render/TrailRenderer.h"
#include "src/core/Debug.h"
#include "src/player/effects/TrailIds.h"

// Only reports: a trail with an empty or unlisted id keeps it and is not disabled.
void TrailGUID::Awake() {
    if (_guid.empty())
        Debug::LogWarning("trail '" + gameObject().name + "' has no id");
    else if (!TrailIds::Contains(_guid))
        Debug::LogWarning("trail '" + gameObject().name + "' has id " + _guid + ", which is not in " +
                          TrailIds::PATH);
}

// The assigned reference wins. The fallback is looked up again on each call, since this const
// method does not store it.
engine::ParticleSystem* TrailGUID::System() const {
    if (engine::ParticleSystem* ps = _particleSystem.Get()) return ps;
    return GetComponent<engine::ParticleSystem>();
}

bool TrailGUID::IsPlaying() const {
    engine::ParticleSystem* ps = System();
    return ps && ps->isPlaying();
}

void TrailGUID::Play() {
    for (engine::ParticleSystem* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>())
        if (!ps->isPlaying()) ps->Play();
    // Ribbons that already emit are skipped, otherwise a repeated Play would wipe the streak they
    // are drawing.
    for (engine::TrailRenderer* ribbon : gameObject().GetComponentsInChildren<engine::TrailRenderer>())
        if (!ribbon->emitting()) {
            ribbon->Clear();  // no streak from where the trail last stopped
            ribbon->SetEmitting(true);
        }
}

// Ribbons are not cleared here, so what is already drawn can fade; Play clears them before the
// next start.
void TrailGUID::Stop() {
    for (engine::ParticleSystem* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>())
        ps->Stop();
    for (engine::TrailRenderer* ribbon : gameObject().GetComponentsInChildren<engine::TrailRenderer>())
        ribbon->SetEmitting(false);
}

namespace {

// The TrailGUID id in an object of a template file: its own component, or, for an object
// that copies another template, that template's id unless the root override changes it.
std::string IdInObject(const engine::Json& object, int depth) {
    // The depth limit ends templates that name each other in a circle: the first file is depth 0,
    // and an object reached at depth 9 yields no id.
    if (!object.is_object() || depth > 8) return {};
    std::string id;
    if (auto t = object.find("template"); t != object.end() && t->is_string()) {
        try {
            // The inherited id comes first so that later sources can replace it. If the base
            // template cannot be read, the id stays empty and the overrides and components below
            // still get their chance.
            id = IdInObject(engine::Assets::ReadJson(t->get<std::string>()), depth + 1);
        } catch (const std::exception&) {
        }
        if (auto o = object.find("overrides"); o != object.end() && o->contains("")) {
            const engine::Json& root = (*o)[""];
            if (root.contains("components") && root["components"].contains(TrailGUID::TypeName)) {
                const engine::Json& c = root["components"][TrailGUID::TypeName];
                // A value that is not a string is ignored and the inherited id stays. With "a" in
                // the template and "b" here, the result is "b".
                if (c.contains("_guid") && c["_guid"].is_string()) id = c["_guid"].get<std::string>();
            }
        }
    }
    // The object's own components are read last and so win over template and override; of several
    // matching ones the last counts.
    if (auto cs = object.find("components"); cs != object.end() && cs->is_array())
        for (const engine::Json& c : *cs)
            if (c.is_object() && c.value("type", "") == TrailGUID::TypeName && c.contains("_guid") &&
                c["_guid"].is_string())
                id = c["_guid"].get<std::string>();
    return id;
}

}  // namespace

// Results are cached, empty ones included, so zones can ask at each crossing without reading the
// file again, and a bad template is reported once for each key.
std::string TrailGUID::IdOf(const engine::Template& trailTemplate) {
    if (trailTemplate.empty()) return {};
    static std::map<std::string, std::string> cache;
    // The assets folder is part of the key, so the same path under another folder gets its own id.
    std::string key = engine::Assets::Root() + "|" + trailTemplate.path;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::string id;
    try {
        id = IdInObject(engine::Assets::ReadJson(trailTemplate.path), 0);
    } catch (const std::exception& e) {
        Debug::LogError("trail template " + trailTemplate.path + " could not be read: " + e.what());
    }
    // Also reached after a failed read, so an unreadable template logs both the error and this
    // warning.
    if (id.empty()) Debug::LogWarning("trail template " + trailTemplate.path + " carries no trail id");
    cache[key] = id;
    return id;
}

void TrailGUID::fields(engine::Fields& f) { f("_guid", _guid)("_particleSystem", _particleSystem); }
