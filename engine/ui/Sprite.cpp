// Sprite: loading picture sizes.
#include "engine/ui/Sprite.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/render/Image.h"

namespace engine {

std::shared_ptr<ui::Sprite> AssetLoader<ui::Sprite>::Load(const std::string& path) {
    // Keyed by full path and kept until the program ends, so a later load of the same file shares
    // the first sprite, including the path spelling its first caller used.
    static std::map<std::string, std::shared_ptr<ui::Sprite>> cache;
    std::string full = Assets::FullPath(path);
    auto it = cache.find(full);
    if (it != cache.end()) return it->second;
    engine::Image img;
    std::shared_ptr<ui::Sprite> sprite;
    if (engine::Image::Load(full, img)) {
        sprite = std::make_shared<ui::Sprite>(ui::Sprite{path, img.width, img.height});
    } else {
        Log::Error("UI picture " + path + " could not be read; drawing its colour only");
    }
    // A failed read is stored as null too, so the error is logged once per file.
    cache[full] = sprite;
    return sprite;
}

}  // namespace engine
