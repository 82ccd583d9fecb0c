// Image: PNG input and output through stb (the library holds the implementations).
#include "engine/render/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

namespace engine {

// Pixels stay bottom row first in memory, so the flip happens at the file border: writing reverses
// the rows into a copy, loading has stb reverse them, and the pixel lookup indexes rows directly.
Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color(0, 0, 0, 0);
    const std::uint8_t* p = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

bool Image::WritePng(const std::string& path) const {
    if (empty()) return false;
    std::vector<std::uint8_t> flipped(pixels.size());
    std::size_t row = std::size_t(width) * 4;
    // With height 3, row 0 lands in row 2 of the copy and row 1 keeps its place.
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[std::size_t(height - 1 - y) * row], &pixels[std::size_t(y) * row], row);
    return stbi_write_png(path.c_str(), width, height, 4, flipped.data(), int(row)) != 0;
}

bool Image::Load(const std::string& path, Image& out) {
    out = Image{};
    int w = 0, h = 0, n = 0;
    // This setting belongs to stb, not to one call, so it has to come before the load.
    stbi_set_flip_vertically_on_load(1);
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) return false;
    out.width = w;
    out.height = h;
    out.pixels.assign(data, data + std::size_t(w) * std::size_t(h) * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace engine
