// Image: RGBA pixels on the CPU (screenshots, read-backs, textures from files), rows
// from the bottom up as GL gives them, with PNG reading and writing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // RGBA, row 0 is the bottom row

    bool empty() const { return width <= 0 || height <= 0; }
    /// The colour at (x, y) from the bottom left; transparent black outside.
    Color At(int x, int y) const;
    /// Writes a PNG (top row first, as image viewers expect); false on failure.
    bool WritePng(const std::string& path) const;
    /// Reads a PNG (or any image stb reads) into RGBA; false (and empty) on failure.
    static bool Load(const std::string& path, Image& out);
};

}  // namespace engine
