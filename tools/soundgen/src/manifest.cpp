// Manifest writer (plain JSON by hand: the generator needs no JSON library).
#include "manifest.h"

#include <cstdio>

namespace soundgen {

namespace {

// Writes the manifest as one JSON object keyed by sound id, passing every string through a helper
// that adds quotes and escapes quotes and backslashes. Entries keep the order of the vector they
// arrive in.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

bool writeManifest(const std::string& path, const std::vector<ManifestEntry>& entries) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
        return false;
    }
    std::fprintf(f, "{\n");
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const ManifestEntry& entry = entries[e];
        std::fprintf(f, "  %s: {\n    \"files\": [", quoted(entry.id).c_str());
        for (std::size_t i = 0; i < entry.files.size(); ++i) {
            std::fprintf(f, "%s%s", i == 0 ? "" : ", ", quoted(entry.files[i]).c_str());
        }
        // The comma depends on a following entry because JSON allows none after the last.
        std::fprintf(f, "],\n    \"volume\": %.2f,\n    \"loop\": %s,\n    \"purpose\": %s\n  }%s\n",
                     entry.volume, entry.loop ? "true" : "false", quoted(entry.purpose).c_str(),
                     e + 1 < entries.size() ? "," : "");
    }
    std::fprintf(f, "}\n");
    // Buffered text may reach the disk only at this point, so a failed close counts as a failed
    // write.
    return std::fclose(f) == 0;
}

}  // namespace soundgen
