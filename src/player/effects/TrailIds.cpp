// TrailIds: reading the trail id list (a JSON array of id strings).
#include "src/player/effects/TrailIds.h"

#include <algorithm>
#include <map>

#include "engine/data/Assets.h"
#include "src/core/Debug.h"

// The returned reference stays valid because map entries do not move and none is erased here.
const std::vector<std::string>& TrailIds::All() {
    static std::map<std::string, std::vector<std::string>> cache;  // by assets folder
    // The empty entry is inserted before reading, so a file that failed is not read or reported
    // again for this folder.
    auto [it, made] = cache.try_emplace(engine::Assets::Root());
    if (!made) return it->second;
    try {
        engine::Json j = engine::Assets::ReadJson(PATH);
        if (!j.is_array()) throw std::runtime_error("expected an array of trail ids");
        for (const engine::Json& id : j) {
            if (!id.is_string()) throw std::runtime_error("a trail id is not a string: " + id.dump());
            it->second.push_back(id.get<std::string>());
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("trail id list ") + PATH + " could not be read: " + e.what());
        // Drops ids added before the bad element: ["a", 5] gives an empty list, not just "a".
        it->second.clear();
    }
    return it->second;
}

// Exact, case-sensitive match; after a failed read it is false for every id.
bool TrailIds::Contains(const std::string& id) {
    const std::vector<std::string>& ids = All();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
