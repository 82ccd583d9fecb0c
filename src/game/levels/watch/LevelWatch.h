// LevelWatch: the level author's live reload, without the frame around it. It watches the
// files a level was built from (its scene file, the templates it copies and the files those
// name); when one changes it asks for the level to be built again. A change that does not
// parse is reported and nothing is rebuilt; a version that parses but fails to build is
// reported and the level is built once more from the last versions that did build, so the
// author keeps a playable level while fixing the file.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/data/FileWatch.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class Scene;
}

class LevelWatch {
public:
    struct Hooks {
        std::function<void()> reload;                         // build the watched level again
        std::function<void(const std::string&)> showError;    // tell the author what is wrong
        std::function<void()> clearError;                     // the level built from its files
    };
    explicit LevelWatch(Hooks hooks);
    ~LevelWatch();  // where the kept documents' type is complete

    /// A level scene finished loading (built, or empty after an error).
    void OnLevelLoaded(const engine::Scene& scene);
    /// Looks at the watched files; asks for a reload when one changed and parses.
    void Poll();

    /// The files watched, relative to the assets root (the scene file first).
    const std::vector<std::string>& Files() const { return _files; }
    /// The level on screen comes from the last good versions, not from the files on disk.
    bool ShowingLastGood() const { return _showingLastGood; }

private:
    void WatchFiles(const std::vector<std::string>& files);
    void Report(const std::string& message);

    Hooks _hooks;
    engine::FileWatch _watch;
    std::vector<std::string> _files;
    std::map<std::string, engine::Json> _lastGood;  // path -> document of the last build that worked
    bool _fallingBack = false;                      // the reload under way builds from _lastGood
    bool _showingLastGood = false;
    std::string _pendingError;                      // why the fall-back was needed
};
