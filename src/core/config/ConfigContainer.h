// ConfigContainer<T>: loads one configuration asset by resource name on first use and
// keeps it. All readers share the one loaded object (unless `copy` asks for a private
// copy), so a change made at run time is seen by every later reader.
#pragma once

#include <memory>
#include <string>

#include "engine/data/Assets.h"

template <class T>
class ConfigContainer {
public:
    explicit ConfigContainer(std::string path, bool copy = false) : _path(std::move(path)), _copy(copy) {}

    /// The asset, loaded from assets/<path>.json on the first call.
    T& Get() {
        if (!_config) {
            std::shared_ptr<T> loaded = engine::Assets::LoadData<T>(_path);
            _config = _copy ? std::make_shared<T>(*loaded) : loaded;
        }
        return *_config;
    }
    /// The asset as held now (null before the first Get), for a caller that puts it back later.
    std::shared_ptr<T> Shared() const { return _config; }
    /// Replaces the asset (null: load again on the next Get).
    void Set(std::shared_ptr<T> config) { _config = std::move(config); }
    /// The asset held now, without loading it (null before the first Get).
    const std::shared_ptr<T>& Held() const { return _config; }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
    bool _copy;
    std::shared_ptr<T> _config;
};
