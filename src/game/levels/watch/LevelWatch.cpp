#include "src/game/levels/watch/LevelWatch.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneDependencies.h"

LevelWatch::LevelWatch(Hooks hooks) : _hooks(std::move(hooks)) {}
LevelWatch::~LevelWatch() = default;

void LevelWatch::Report(const std::string& message) {
    engine::Log::Error("Level watch: " + message);
    if (_hooks.showError) _hooks.showError(message);
}

void LevelWatch::WatchFiles(const std::vector<std::string>& files) {
    _files = files;
    std::vector<std::string> full;
    for (const std::string& f : files) full.push_back(engine::Assets::FullPath(f));
    _watch.Watch(std::move(full));  // as the files are now: only later edits count
}

void LevelWatch::OnLevelLoaded(const engine::Scene& scene) {
    if (_fallingBack) {
        // Built from the pinned documents; the files on disk stay as the author left them.
        engine::Assets::UnpinAll();
        _fallingBack = false;
        _showingLastGood = scene.loadError.empty();
        WatchFiles(_files);
        Report(_pendingError + (_showingLastGood ? " (showing the last good version)" : ""));
        return;
    }
    if (!scene.loadError.empty()) {
        WatchFiles(engine::SceneDependencies(scene.path));
        if (_lastGood.empty()) {
            Report(scene.loadError);
            return;
        }
        // Build the level again from the last versions that worked.
        _pendingError = scene.loadError;
        for (auto& [path, document] : _lastGood) engine::Assets::Pin(path, document);
        _fallingBack = true;
        if (_hooks.reload) _hooks.reload();
        return;
    }
    _showingLastGood = false;
    WatchFiles(engine::SceneDependencies(scene.path));
    _lastGood.clear();
    for (const std::string& f : _files) {
        try {
            _lastGood[f] = engine::Assets::ReadJson(f);
        } catch (const std::exception&) {
            // A file named by the level but not used by its build (say, a broken template
            // named in a text field): nothing to keep.
        }
    }
    engine::Log::Info("Level watch: watching " + std::to_string(_files.size()) + " files of " + scene.path);
    if (_hooks.clearError) _hooks.clearError();
}

void LevelWatch::Poll() {
    if (_fallingBack) return;
    std::vector<std::string> changed = _watch.Changed();
    if (changed.empty()) return;
    const std::string root = engine::Assets::Root() + "/";
    for (const std::string& full : changed) {
        std::string relative = full.rfind(root, 0) == 0 ? full.substr(root.size()) : full;
        try {
            engine::Assets::ReadJson(relative);
        } catch (const std::exception& e) {
            // Mid-edit or mistyped: the level on screen stays as it is.
            Report(e.what());
            return;
        }
    }
    engine::Log::Info("Level watch: " + std::to_string(changed.size()) + " changed file(s), reloading the level");
    if (_hooks.reload) _hooks.reload();
}
