/*
 * Fills empty sound records with clips and a volume taken from two JSON files. The path-based
 * Apply checks that both files exist, parses them and hands them to the second Apply, which finds
 * each named record, resolves its ids against the manifest and adds the files that exist. Problems
 * are logged once and skipped, so one bad entry doesn't stop the rest.
 */
#include "src/game/audio/SoundRecords.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/data/Assets.h"
#include "src/core/Debug.h"

namespace {

/// Logs each distinct message once per assets folder (the audio service may start again).
void WarnOnce(const std::string& message) {
    static std::set<std::string> logged;
    // The assets root is part of the key, so the same message is logged again after a switch to
    // another folder.
    if (logged.insert(engine::Assets::Root() + "|" + message).second) Debug::LogWarning(message);
}

// Splits at each bar and drops empty pieces: "a||b" gives "a" and "b", and "" gives nothing. At
// the last piece `bar` becomes the size, so `start` ends at size + 1 and the loop stops.
std::vector<std::string> Alternatives(const std::string& entry) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= entry.size()) {
        std::size_t bar = entry.find('|', start);
        if (bar == std::string::npos) bar = entry.size();
        if (bar > start) out.push_back(entry.substr(start, bar - start));
        start = bar + 1;
    }
    return out;
}

/// The manifest entry of the first alternative the manifest holds; null when none.
const engine::Json* Resolve(const engine::Json& manifest, const std::string& entry, std::string& id) {
    for (const std::string& alternative : Alternatives(entry)) {
        auto it = manifest.find(alternative);
        // An id whose manifest entry isn't an object counts as absent, so the next alternative
        // gets its turn.
        if (it != manifest.end() && it->is_object()) {
            id = alternative;
            return &*it;
        }
    }
    return nullptr;
}

}  // namespace

AudioServiceData* SoundRecords::Find(GameSettings& settings, std::string_view name) {
    AudioServiceData* found = nullptr;
    settings.sounds([&](const char* field, AudioServiceData& record) {
        // The visit can't be cut short, so `!found` keeps the first match.
        if (!found && name == field) found = &record;
    });
    return found;
}

int SoundRecords::Apply(GameSettings& settings) {
    if (!engine::Assets::Exists(MAPPING_PATH)) {
        WarnOnce(std::string("Sounds: no ") + MAPPING_PATH + "; the sound records keep their own clips");
        return 0;
    }
    if (!engine::Assets::Exists(MANIFEST_PATH)) {
        WarnOnce(std::string("Sounds: no sound manifest ") + MANIFEST_PATH +
                 "; sounds without clips stay silent");
        return 0;
    }
    // Covers both parsing and filling. Records filled before an exception keep their clips,
    // although the result is then 0.
    try {
        return Apply(settings, engine::Assets::ReadJson(MAPPING_PATH),
                     engine::Assets::ReadJson(MANIFEST_PATH));
    } catch (const std::exception& e) {
        WarnOnce(std::string("Sounds: the sound records could not be wired: ") + e.what());
        return 0;
    }
}

int SoundRecords::Apply(GameSettings& settings, const engine::Json& mapping, const engine::Json& manifest) {
    if (!mapping.is_object() || !manifest.is_object()) {
        WarnOnce("Sounds: the sound mapping and the manifest must be JSON objects");
        return 0;
    }
    int filled = 0;
    for (auto& [name, ids] : mapping.items()) {
        if (!name.empty() && name.front() == '_') continue;  // a note for the authors
        AudioServiceData* record = Find(settings, name);
        if (!record) {
            WarnOnce("Sounds: " + std::string(MAPPING_PATH) + " names no sound record '" + name + "'");
            continue;
        }
        // This also makes a repeated Apply harmless to records filled earlier; they aren't counted
        // again.
        if (!record->clips.empty()) continue;  // clips authored in the settings win
        if (!ids.is_array()) {
            WarnOnce("Sounds: the ids of " + name + " must be a list");
            continue;
        }
        bool volumeTaken = false;
        for (const engine::Json& entry : ids) {
            if (!entry.is_string()) continue;
            std::string id;
            const engine::Json* sound = Resolve(manifest, entry.get<std::string>(), id);
            if (!sound) {
                WarnOnce("Sounds: the manifest has no sound '" + entry.get<std::string>() + "' (for " + name +
                         ")");
                continue;
            }
            auto files = sound->find("files");
            if (files == sound->end() || !files->is_array()) continue;
            for (const engine::Json& file : *files) {
                if (!file.is_string()) continue;
                std::string path = file.get<std::string>();
                if (!engine::Assets::Exists(path)) {
                    WarnOnce("Sounds: missing sound file " + path + " (" + id + "), skipped");
                    continue;
                }
                record->clips.emplace_back(path);
            }
            auto volume = sound->find("volume");
            // The volume comes from the first id that has a number while the record already holds
            // a clip. If the first id's files are all missing, the second id's volume is used
            // instead. A value of 1.4 is clamped to 1.
            if (!volumeTaken && volume != sound->end() && volume->is_number() && !record->clips.empty()) {
                record->volume = std::clamp(volume->get<float>(), 0.0f, 1.0f);
                volumeTaken = true;
            }
        }
        if (!record->clips.empty()) ++filled;
    }
    return filled;
}
