// AssetRef<T>: a reference to an asset file (a sound, a material...) by its path, loaded on
// first use. Reading one from a file (its field codec) lives in engine/data/Assets.h.
#pragma once

#include <memory>
#include <string>

namespace engine {

/// A reference to an asset file (a sound, a material...) by its path; the layer that owns
/// T gives `static std::shared_ptr<T> AssetLoader<T>::Load(const std::string& path)`.
template <class T>
struct AssetLoader;

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : _path(std::move(path)) {}
    const std::string& path() const { return _path; }
    bool empty() const { return _path.empty(); }
    explicit operator bool() const { return !_path.empty(); }
    /// The loaded asset (loaded on first use); null when empty or broken.
    std::shared_ptr<T> Get() const {
        if (!_loaded && !_path.empty()) {
            _loaded = true;
            _asset = AssetLoader<T>::Load(_path);
        }
        return _asset;
    }

private:
    std::string _path;
    mutable bool _loaded = false;
    mutable std::shared_ptr<T> _asset;
};

}  // namespace engine
