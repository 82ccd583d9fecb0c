#include "src/tools/solve/DifficultyPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/FontCache.h"
#include "engine/render/Image.h"

namespace solve {

namespace {

using engine::Color;

// A canvas with the origin at the bottom left, as engine::Image keeps its rows.
class Canvas {
public:
    Canvas(int w, int h, Color background) {
        _image.width = w;
        _image.height = h;
        _image.pixels.resize(std::size_t(w) * std::size_t(h) * 4);
        Fill(0, 0, w, h, background);
    }
    void Blend(int x, int y, Color c, float coverage) {
        if (x < 0 || y < 0 || x >= _image.width || y >= _image.height) return;
        float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
        std::uint8_t* p = &_image.pixels[(std::size_t(y) * std::size_t(_image.width) + std::size_t(x)) * 4];
        const float rgb[3] = {c.r, c.g, c.b};
        for (int i = 0; i < 3; ++i) p[i] = std::uint8_t(std::lround(p[i] * (1 - a) + rgb[i] * 255 * a));
        p[3] = 255;
    }
    void Fill(int x, int y, int w, int h, Color c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) Blend(i, j, c, 1);
    }
    /// Text with its (alignX, alignY) point at (x, y); rotated a quarter turn when `upright`.
    void Text(const std::string& text, float x, float y, float size, Color c, float alignX, float alignY,
              bool upright = false) {
        engine::FontCache& fonts = engine::FontCache::Instance();
        engine::TextStyle style;
        style.size = size;
        style.alignX = alignX;
        style.alignY = alignY;
        // Laid out at the origin; rotated text turns about it.
        std::vector<engine::FontCache::Quad> quads = fonts.Layout(text, style, {0, 0});
        const std::vector<std::uint8_t>& atlas = fonts.atlas();
        const int size0 = engine::FontCache::kAtlasSize;
        for (const auto& q : quads) {
            int gx = int(std::lround(q.uv.x * size0)), gyBottom = int(std::lround(q.uv.y * size0));
            int w = int(std::lround(q.screen.width)), h = int(std::lround(q.screen.height));
            for (int r = 0; r < h; ++r)
                for (int col = 0; col < w; ++col) {
                    int row = gyBottom - 1 - r;  // atlas rows run downwards
                    if (row < 0 || row >= size0 || gx + col >= size0) continue;
                    float coverage = atlas[std::size_t(row) * size0 + std::size_t(gx + col)] / 255.0f;
                    if (coverage <= 0) continue;
                    float lx = q.screen.x + float(col), ly = q.screen.y + float(r);
                    int px = upright ? int(std::lround(x - ly)) : int(std::lround(x + lx));
                    int py = upright ? int(std::lround(y + lx)) : int(std::lround(y + ly));
                    Blend(px, py, c, coverage);
                }
        }
    }
    float Width(const std::string& text, float size) const {
        engine::TextStyle style;
        style.size = size;
        return engine::FontCache::Instance().Measure(text, style).x;
    }
    bool Write(const std::string& path) const { return _image.WritePng(path); }

private:
    engine::Image _image;
};

Color BarColour(const LevelDifficulty& d) {
    if (!d.solved) return {0.62f, 0.62f, 0.62f, 1};
    if (d.swipes <= 1) return {0.30f, 0.64f, 0.36f, 1};
    if (d.swipes == 2) return {0.93f, 0.62f, 0.20f, 1};
    return {0.84f, 0.27f, 0.25f, 1};
}

}  // namespace

bool WriteDifficultyPlot(const std::vector<LevelDifficulty>& levels, const std::string& path) {
    const int width = 1000, height = 560;
    const int left = 120, right = 30, bottom = 80, top = 100;
    const Color ink{0.13f, 0.13f, 0.16f, 1}, grid{0.86f, 0.87f, 0.90f, 1};
    Canvas canvas(width, height, {1, 1, 1, 1});
    const int plotW = width - left - right, plotH = height - top - bottom;

    double highest = 0;
    for (const LevelDifficulty& d : levels) highest = std::max(highest, d.WinShare());
    // The axis runs to the next multiple of 5 %, at least 10 %.
    double axisTop = std::max(0.10, std::ceil(highest * 20 + 1e-9) / 20);
    int ticks = int(std::lround(axisTop / 0.05));
    int step = ticks > 10 ? 2 : 1;
    for (int t = 0; t <= ticks; t += step) {
        int y = bottom + int(std::lround(plotH * (t * 0.05) / axisTop));
        canvas.Fill(left, y, plotW, 1, grid);
        char label[16];
        std::snprintf(label, sizeof label, "%d %%", t * 5);
        canvas.Text(label, float(left - 10), float(y), 17, ink, 1, 0.5f);
    }
    canvas.Fill(left, bottom, plotW, 2, ink);
    canvas.Fill(left, bottom, 2, plotH, ink);

    const int n = std::max<int>(1, int(levels.size()));
    const float slot = float(plotW) / float(n);
    for (int i = 0; i < int(levels.size()); ++i) {
        const LevelDifficulty& d = levels[std::size_t(i)];
        float centre = float(left) + slot * (float(i) + 0.5f);
        int barW = std::max(4, int(slot * 0.62f));
        int barH = int(std::lround(plotH * d.WinShare() / axisTop));
        canvas.Fill(int(centre) - barW / 2, bottom + 2, barW, std::max(barH, d.solved ? 2 : 0), BarColour(d));
        canvas.Text(std::to_string(d.level), centre, float(bottom - 10), 18, ink, 0.5f, 1);
        char value[24];
        if (d.solved) std::snprintf(value, sizeof value, "%.1f %%", d.WinShare() * 100);
        else std::snprintf(value, sizeof value, "unsolved");
        canvas.Text(value, centre, float(bottom + 2 + barH + 6), 14, ink, 0.5f, 0);
    }
    canvas.Text("Level", float(left + plotW / 2), 22, 20, ink, 0.5f, 0);
    canvas.Text("Winning share of sampled single swipes", 16, float(bottom + plotH / 2), 19, ink, 0.5f, 1, true);
    canvas.Text("Level difficulty: how many plausible single swipes win (shorter bar = harder)", float(width / 2),
                float(height - 22), 22, ink, 0.5f, 1);
    // Legend: fewest swipes found.
    const struct {
        const char* label;
        LevelDifficulty sample;
    } legend[] = {{"1 swipe", {0, true, 1}}, {"2 swipes", {0, true, 2}}, {"3 swipes", {0, true, 3}},
                  {"none found", {0, false, 0}}};
    float total = canvas.Width("fewest swipes found:", 16) + 12;
    for (const auto& entry : legend) total += 20 + canvas.Width(entry.label, 16) + 22;
    float x = float(width) / 2 - total / 2;
    const float legendY = float(height - 62);
    canvas.Text("fewest swipes found:", x, legendY, 16, ink, 0, 0.5f);
    x += canvas.Width("fewest swipes found:", 16) + 12;
    for (const auto& entry : legend) {
        canvas.Fill(int(x), int(legendY) - 7, 14, 14, BarColour(entry.sample));
        canvas.Text(entry.label, x + 20, legendY, 16, ink, 0, 0.5f);
        x += 20 + canvas.Width(entry.label, 16) + 22;
    }
    return canvas.Write(path);
}

std::string DifficultyTable(const std::vector<LevelDifficulty>& levels, const std::string& plotLink, int sample,
                            unsigned long long seed) {
    std::string page =
        "# Levels\n\n"
        "Written by `forkfall solve --all --table docs/levels.md` (seed " + std::to_string(seed) + "); do not edit "
        "by hand.\n\n"
        "For each level the solver plays a fixed sample of " + std::to_string(sample) +
        " plausible single swipes (a finger down on a body part, moving up or sideways for 4 to 10 frames, "
        "from a light flick to past full power, at a moment after the level is ready); swipes that would leave "
        "the screen are not counted. The winning share is the part of that sample that wins: "
        "the lower, the harder. Swipes needed is the fewest the search found (it tries two and three swipes when "
        "no single one wins); frames to win counts from the start of the run to the victory of the solution it "
        "wrote.\n\n"
        "![Difficulty by level](" + plotLink + ")\n\n"
        "| Level | Swipes needed | Winning share | Winning swipes | Frames to win | Replay from the start |\n"
        "|---:|---:|---:|---:|---:|:---|\n";
    for (const LevelDifficulty& d : levels) {
        char row[256];
        if (d.solved)
            std::snprintf(row, sizeof row, "| %d | %d | %.1f %% | %d of %d | %lld | %s |\n", d.level, d.swipes,
                          d.WinShare() * 100, d.sampleWins, d.samplePlausible, d.winFrame,
                          !d.verified ? "DOES NOT WIN" : d.sameAsSearch ? "wins" : "wins, in another end state");
        else
            std::snprintf(row, sizeof row, "| %d | none found | %.1f %% | %d of %d | - | - |\n", d.level,
                          d.WinShare() * 100, d.sampleWins, d.samplePlausible);
        page += row;
    }
    return page;
}

}  // namespace solve
