// A lookup strip for the colour grade tests: 16 squares that swap red and blue.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace rendertest {
// Writes a 256 by 16 lookup picture to the temp folder and returns its path. Blue picks the
// square, red the column in it and green the row. The path is returned even when the write fails,
// and a later call overwrites the same file.
inline std::string SwapRedBlueLut() {
    using engine::Image;
    const int n = 16;
    Image lut;
    lut.width = n * n;
    lut.height = n;
    lut.pixels.resize(std::size_t(lut.width) * n * 4);
    for (int g = 0; g < n; ++g)
        for (int b = 0; b < n; ++b)
            for (int r = 0; r < n; ++r) {
                std::uint8_t* p = &lut.pixels[(std::size_t(g) * lut.width + std::size_t(b * n + r)) * 4];
                // The 16 steps spread over a full byte, 15 * 17 = 255. Input red 15, green 0, blue
                // 2 is column 47 of row 0 and holds (34, 0, 255).
                p[0] = std::uint8_t(b * 17);
                p[1] = std::uint8_t(g * 17);
                p[2] = std::uint8_t(r * 17);
                p[3] = 255;
            }
    const std::string path = (std::filesystem::temp_directory_path() / "forkfall_swap_lut.png").string();
    EXPECT_TRUE(lut.WritePng(path));
    return path;
}
}  // namespace rendertest
