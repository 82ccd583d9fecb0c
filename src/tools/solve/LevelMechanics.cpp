/*
 * Works out a level's mechanics by walking JSON files. The build list gives the scene file; the
 * scene is searched for template paths and type names, and each template found is read and
 * searched in turn until no new path is left. The gathered names are then matched against a fixed
 * table, which turns them into mechanics and sets the order of the result.
 */
#include "src/tools/solve/LevelMechanics.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "src/core/EngineConstants.h"

namespace solve {

namespace {

// Template names and component types that show a mechanic, in the order the table lists
// them. The furniture every level has (sausage, fork, stars, cameras, platforms) names none.
struct Marker {
    // Compared whole and case-sensitively with a template's file stem or a "type" value.
    const char* name;
    // Several names may share one mechanic; it is listed once, at the place of the first marker
    // that matches.
    const char* mechanic;
};
constexpr Marker kMarkers[] = {
    {"Saw", "saw"},
    {"ChaseSausage", "chasing saw"},
    {"Knife", "knives"},
    {"Button", "button"},
    {"ButtonObject", "button"},
    {"ButtonListObject", "button"},
    {"SequenceController", "sequence"},
    {"RotateObject", "turning door"},
    {"SpinningPlatform", "spinning bar"},
    {"Glass", "glass"},
    {"Crate", "crate"},
    {"Bomb", "bombs"},
    {"HomingBomb", "homing bomb"},
    {"AutoBomb", "homing bomb"},
    {"HangingWeight", "rope"},
    {"HookObject", "hook"},
    {"Trampoline", "trampoline"},
    {"TrampolineObject", "trampoline"},
    {"Toaster", "toaster"},
    {"toasterJump", "toaster"},
    {"Fan", "fan"},
    {"ApplyForce", "force"},
    {"RigidbodyForce", "force"},
    {"RandomForce", "force"},
    {"Balloon", "balloon"},
    {"BubbleObject", "bubble"},
    {"Portal", "portals"},
    {"Water", "water"},
    {"TimeBubble", "slow motion"},
    {"TimeDilationObject", "slow motion"},
    {"SlowmoToggler", "slow motion"},
    {"SizePad", "size pad"},
    {"SizeObject", "size pad"},
    {"PowerBall", "power ball"},
    {"Cannon", "cannon"},
    {"Crossbow", "crossbow"},
    {"BotSausage", "race"},
    {"Key", "key"},
    {"KeyObject", "key"},
    {"ChallengeTarget", "challenge"},
    {"SausagesMagnet", "magnet"},
    {"NearMissObject", "near miss"},
    {"PaintMechanic", "paint"},
    {"PingPongGame", "ping-pong"},
    {"Popit", "pop-it"},
    {"SimpleDimpleNetPopit", "pop-it"},
    {"Grill", "grill"},
    {"CookingObject", "grill"},
};

// Searches the whole tree, so templates and types nested at any depth are found. A template adds
// its path, for the caller to follow, and its stem as a name: "a/Saw.json" gives "Saw", but
// "a/Saw.big.json" gives "Saw.big", which no marker matches. Names may repeat.
void Collect(const nlohmann::json& node, std::vector<std::string>& names, std::vector<std::string>& templates) {
    if (node.is_object()) {
        auto t = node.find("template");
        if (t != node.end() && t->is_string()) {
            std::string path = t->get<std::string>();
            templates.push_back(path);
            std::string stem = std::filesystem::path(path).stem().string();
            names.push_back(stem);
        }
        auto type = node.find("type");
        if (type != node.end() && type->is_string()) names.push_back(type->get<std::string>());
        for (const auto& [key, value] : node.items()) Collect(value, names, templates);
    } else if (node.is_array()) {
        for (const auto& value : node) Collect(value, names, templates);
    }
}

// Parses with exceptions turned off: malformed text gives a discarded value, and so false, instead
// of a throw.
bool ReadJson(const std::filesystem::path& path, nlohmann::json& out) {
    std::ifstream in(path);
    if (!in) return false;
    out = nlohmann::json::parse(in, nullptr, false);
    return !out.is_discarded();
}

}  // namespace

// Loops over the table, not over the names, so neither their order nor repeats change the result:
// "Key", "Saw", "KeyObject" gives saw, then key. Sets found even for an empty list, as it reads no
// files itself.
LevelMechanics MechanicsOf(const std::vector<std::string>& names) {
    LevelMechanics m;
    m.found = true;
    for (const Marker& marker : kMarkers) {
        if (std::find(names.begin(), names.end(), marker.name) == names.end()) continue;
        if (std::find(m.mechanics.begin(), m.mechanics.end(), marker.mechanic) == m.mechanics.end())
            m.mechanics.push_back(marker.mechanic);
        // Tied to the table's spelling: renaming that marker there means renaming it here.
        if (std::string(marker.name) == "HookObject") m.hook = true;
    }
    return m;
}

LevelMechanics ReadLevelMechanics(const std::string& assetsDir, int level) {
    const std::filesystem::path assets(assetsDir);
    nlohmann::json build;
    if (!ReadJson(assets / "scenes" / "build.json", build) || !build.contains("scenes")) return {};
    const std::size_t index = std::size_t(level - 1 + EngineConstants::START_LEVEL_INDEX);
    // Level 0 could otherwise land on a list entry before the first level. The size check must
    // come before the indexing, which would lengthen the array with nulls.
    if (level < 1 || index >= build["scenes"].size() || !build["scenes"][index].is_string()) return {};
    nlohmann::json scene;
    if (!ReadJson(assets / build["scenes"][index].get<std::string>(), scene)) return {};

    std::vector<std::string> names, pending;
    Collect(scene, names, pending);
    std::set<std::string> seen;  // each template once, however often it is placed
    while (!pending.empty()) {
        std::string path = pending.back();
        pending.pop_back();
        // Also ends the loop when templates place each other in a circle.
        if (!seen.insert(path).second) continue;
        nlohmann::json placed;
        // A template that cannot be read is passed over, but its own name already counts, added
        // when its path was found.
        if (ReadJson(assets / path, placed)) Collect(placed, names, pending);
    }
    return MechanicsOf(names);
}

}  // namespace solve
