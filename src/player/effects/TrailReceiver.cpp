// TrailReceiver: the sausage's trail copies and their lookup by id.
#include "src/player/effects/TrailReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"
#include "src/core/Debug.h"
#include "src/core/config/Configs.h"
#include "src/player/effects/TrailGUID.h"

// Builds the trail list once, in settings order. That order matters: when two trails share an id,
// Find returns the earlier one.
void TrailReceiver::Awake() {
    engine::Transform* parent = TrailContainer.Get() ? TrailContainer.Get() : &transform();
    for (const engine::Template& t : Configs::Game.Get().Trails) {
        engine::GameObject* copy = t ? engine::Instantiate(t, parent) : nullptr;
        if (!copy) continue;  // the copy logged why
        // Only a TrailGUID on the copy's root object counts. A copy without one could not be found
        // by id, so it is destroyed instead of kept.
        if (TrailGUID* trail = copy->GetComponent<TrailGUID>()) {
            _trails.emplace_back(trail);
        } else {
            Debug::LogWarning("trail template " + t.path + " has no " + TrailGUID::TypeName);
            engine::Object::Destroy(copy);
        }
    }
}

TrailGUID* TrailReceiver::Find(const std::string& guid) const {
    // IdOf gives an empty id for a template without one; stopping here keeps such a request from
    // matching a trail whose own id is empty.
    if (guid.empty()) return nullptr;
    for (const engine::Ref<TrailGUID>& t : _trails)
        if (TrailGUID* trail = t.Get(); trail && trail->GUID() == guid) return trail;
    return nullptr;
}

void TrailReceiver::PlayTrail(const std::string& guid) {
    if (TrailGUID* trail = Find(guid)) trail->Play();
}

void TrailReceiver::StopTrail(const std::string& guid) {
    if (TrailGUID* trail = Find(guid)) trail->Stop();
}

// Trails destroyed since Awake are left out, so positions in the result may differ from those in
// the settings. The pointers are plain ones and should not be kept beyond the trails' life.
std::vector<TrailGUID*> TrailReceiver::GetLocalTrails() const {
    std::vector<TrailGUID*> out;
    for (const engine::Ref<TrailGUID>& t : _trails)
        if (TrailGUID* trail = t.Get()) out.push_back(trail);
    return out;
}

void TrailReceiver::fields(engine::Fields& f) { f("TrailContainer", TrailContainer); }
