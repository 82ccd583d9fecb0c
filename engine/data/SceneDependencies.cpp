#include "engine/data/SceneDependencies.h"

#include <set>

#include "engine/data/Assets.h"

namespace engine {

namespace {

// Any string value ending in ".json" that names an asset file counts: template copies
// ("template") and template fields ("_bulletTemplate") alike, without knowing the fields.
void CollectNamedFiles(const Json& j, std::vector<std::string>& out) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s.size() > 5 && s.compare(s.size() - 5, 5, ".json") == 0 && Assets::Exists(s)) out.push_back(s);
    } else if (j.is_structured()) {
        for (const Json& e : j) CollectNamedFiles(e, out);
    }
}

}  // namespace

std::vector<std::string> SceneDependencies(const std::string& path) {
    std::vector<std::string> files{path};
    std::set<std::string> seen{path};
    for (std::size_t next = 0; next < files.size(); ++next) {
        Json document;
        try {
            document = Assets::ReadJsonKept(files[next]);
        } catch (const std::exception&) {
            continue;  // listed, so that fixing it is noticed; nothing to follow
        }
        std::vector<std::string> named;
        CollectNamedFiles(document, named);
        for (std::string& f : named)
            if (seen.insert(f).second) files.push_back(std::move(f));
    }
    return files;
}

}  // namespace engine
