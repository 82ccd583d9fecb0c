// Sprite: a picture file under the assets folder that UI images show, with its size in
// pixels (read once; the GL backend loads the pixels itself when it first draws them).
#pragma once

#include <memory>
#include <string>

#include "engine/data/AssetRef.h"

namespace engine::ui {

struct Sprite {
    std::string path;  // relative to the assets folder
    int width = 0, height = 0;
};

}  // namespace engine::ui

namespace engine {
template <>
struct AssetLoader<ui::Sprite> {
    /// Reads the picture's size; null (and an error in the log) when it cannot be read.
    static std::shared_ptr<ui::Sprite> Load(const std::string& path);
};
}  // namespace engine
