// Writes sounds.json: for each sound id, its files (relative to the assets folder), a suggested
// playback volume 0..1, whether it loops and what it is for.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

/// One manifest row.
struct ManifestEntry {
    std::string id;
    std::vector<std::string> files;
    float volume;
    bool loop;
    std::string purpose;
};

/// Writes the manifest as pretty-printed JSON; false on error.
bool writeManifest(const std::string& path, const std::vector<ManifestEntry>& entries);

}  // namespace soundgen
