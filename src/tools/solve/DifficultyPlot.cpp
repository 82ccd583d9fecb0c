#include "src/tools/solve/DifficultyPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/render/FontCache.h"
#include "engine/render/Image.h"
#include "src/tools/solve/LevelSolver.h"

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

// By the kind of the solution.
Color BarColour(const std::string& kind) {
    if (kind == "single") return {0.30f, 0.64f, 0.36f, 1};
    if (kind == "timed") return {0.22f, 0.50f, 0.80f, 1};
    if (kind == "multi-swipe") return {0.93f, 0.62f, 0.20f, 1};
    if (kind == "hook") return {0.62f, 0.36f, 0.74f, 1};
    return {0.62f, 0.62f, 0.62f, 1};
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
    return text.empty() ? "-" : text;
}

}  // namespace

std::string KindOf(const LevelDifficulty& d) {
    if (!d.solved) return "-";
    if (d.hook) return "hook";
    if (d.swipes > 1) return "multi-swipe";
    if (d.Timed()) return "timed";
    return "single";
}

double DifficultyScore(const LevelDifficulty& d, int maxSwipes) {
    const double floor = 0.5 / std::max(1, d.samplePlausible);
    const double share = std::max(d.WinShare(), floor);
    const int swipes = d.solved ? std::max(1, d.swipes) : maxSwipes + 1;
    return 2 * std::log10(1 / share) + 1.5 * (swipes - 1) + (d.Timed() ? 1 : 0);
}

bool WriteDifficultyPlot(const std::vector<LevelDifficulty>& levels, const std::string& path) {
    // Every bar gets a slot wide enough for its upright labels, so no two labels touch
    // however many levels there are: the picture grows instead.
    const int left = 110, right = 30, bottom = 90, top = 120;
    const float labelSize = 14, valueSize = 12;
    const float slot = 20;
    const int n = std::max<int>(1, int(levels.size()));
    const int width = std::max(1000, left + right + int(std::ceil(slot * float(n))));
    const int height = 600;
    const Color ink{0.13f, 0.13f, 0.16f, 1}, grid{0.86f, 0.87f, 0.90f, 1};
    Canvas canvas(width, height, {1, 1, 1, 1});
    const int plotW = width - left - right, plotH = height - top - bottom;

    double highest = 0;
    for (const LevelDifficulty& d : levels) highest = std::max(highest, DifficultyScore(d));
    const int axisTop = std::max(4, int(std::ceil(highest + 0.6)));  // room for the values above
    for (int t = 0; t <= axisTop; ++t) {
        int y = bottom + int(std::lround(plotH * double(t) / axisTop));
        canvas.Fill(left, y, plotW, 1, grid);
        canvas.Text(std::to_string(t), float(left - 10), float(y), 17, ink, 1, 0.5f);
    }
    canvas.Fill(left, bottom, plotW, 2, ink);
    canvas.Fill(left, bottom, 2, plotH, ink);

    const float used = slot * float(n);
    const float first = float(left) + (float(plotW) - used) / 2;
    for (int i = 0; i < int(levels.size()); ++i) {
        const LevelDifficulty& d = levels[std::size_t(i)];
        const double score = DifficultyScore(d);
        float centre = first + slot * (float(i) + 0.5f);
        int barW = int(slot * 0.7f);
        int barH = int(std::lround(plotH * score / axisTop));
        canvas.Fill(int(centre) - barW / 2, bottom + 2, barW, std::max(barH, 2), BarColour(KindOf(d)));
        // Upright: a label is as wide as a line of text is high, less than a slot.
        canvas.Text(std::to_string(d.level), centre + labelSize / 2 - 2, float(bottom - 8), labelSize, ink, 1, 0.5f,
                    true);
        char value[24];
        if (d.solved) std::snprintf(value, sizeof value, "%.1f", score);
        else std::snprintf(value, sizeof value, "none");
        canvas.Text(value, centre + valueSize / 2 - 1, float(bottom + 2 + barH + 5), valueSize, ink, 0, 0.5f, true);
    }
    canvas.Text("Place in the level order (the level's number)", float(left + plotW / 2), 18, 20, ink, 0.5f, 0);
    canvas.Text("Difficulty score", 16, float(bottom + plotH / 2), 19, ink, 0.5f, 1, true);
    canvas.Text("Level difficulty in the order of play (higher = harder)", float(width / 2), float(height - 22), 22,
                ink, 0.5f, 1);
    const char* kinds[] = {"single", "timed", "multi-swipe", "hook", "-"};
    auto legendLabel = [](const std::string& k) { return k == "-" ? std::string("none found") : k; };
    float total = canvas.Width("solution:", 16) + 12;
    for (const char* k : kinds) total += 20 + canvas.Width(legendLabel(k), 16) + 22;
    float x = float(width) / 2 - total / 2;
    const float legendY = float(height - 64);
    canvas.Text("solution:", x, legendY, 16, ink, 0, 0.5f);
    x += canvas.Width("solution:", 16) + 12;
    for (const char* k : kinds) {
        canvas.Fill(int(x), int(legendY) - 7, 14, 14, BarColour(k));
        canvas.Text(legendLabel(k), x + 20, legendY, 16, ink, 0, 0.5f);
        x += 20 + canvas.Width(legendLabel(k), 16) + 22;
    }
    return canvas.Write(path);
}

std::string DifficultyTable(const std::vector<LevelDifficulty>& levels, const std::string& plotLink, int sample,
                            unsigned long long seed) {
    char later[16];
    std::snprintf(later, sizeof later, "%d", int(std::size(kTimingDelays)));
    std::string delays;
    for (int f : kTimingDelays) delays += (delays.empty() ? "" : ", ") + std::to_string(f);
    std::string page =
        "# Levels\n\n"
        "Written by `forkfall solve --all --table docs/levels.md` (seed " + std::to_string(seed) + "); do not edit "
        "by hand. The rows are in the order the game plays the levels (the shipped order plays the build list "
        "from the first level on, so a level's number is its place).\n\n"
        "For each level the solver plays a fixed sample of " + std::to_string(sample) +
        " plausible single swipes (a finger down on a body part, moving up or sideways for 4 to 10 frames, "
        "from a light flick to past full power, at a moment after the level is ready); swipes that would leave "
        "the screen are not counted. The winning share is the part of that sample that wins: "
        "the lower, the harder. Swipes needed is the fewest the search found (it tries two and three swipes when "
        "no single one wins); frames to win counts from the start of the run to the victory of the solution it "
        "wrote. The solution is played " + std::string(later) + " more times with its first swipe later by " +
        delays + " frames: \"later swipe wins\" counts how many of those still win.\n\n"
        "The kind says how the solution wins: *hook* when the level has a hook to hang from, *multi-swipe* when "
        "it needs two or more swipes, *timed* when two or more of the later swipes lose (the moment matters: a "
        "mover, a chaser), else *single*. Mechanics used come from the templates the level's scene places and "
        "the components it adds.\n\n"
        "The score puts these together, higher is harder: 2 × log10(1 / winning share), the share taken as at "
        "least half a win of the sample (a sample with no winner scores as if it had half of one); plus 1.5 for "
        "each swipe past the first (a level with no solution counts as four swipes); plus 1 for a timed "
        "solution. A level most flicks win scores under 1.5; one swipe in fifty about 3.4; a two-swipe level "
        "with no single winner 6 or more.\n\n"
        "![Difficulty by place in the level order](" + plotLink + ")\n\n"
        "| Level | Kind | Mechanics used | Score | Swipes needed | Winning share | Winning swipes | Later swipe wins "
        "| Frames to win | Replay from the start |\n"
        "|---:|:---|:---|---:|---:|---:|---:|---:|---:|:---|\n";
    for (const LevelDifficulty& d : levels) {
        char row[512];
        const std::string kind = KindOf(d), mechanics = Joined(d.mechanics);
        if (d.solved)
            std::snprintf(row, sizeof row, "| %d | %s | %s | %.1f | %d | %.1f %% | %d of %d | %d of %d | %lld | %s |\n",
                          d.level, kind.c_str(), mechanics.c_str(), DifficultyScore(d), d.swipes,
                          d.WinShare() * 100, d.sampleWins, d.samplePlausible, d.laterWins, d.laterTries,
                          d.winFrame,
                          !d.verified ? "DOES NOT WIN" : d.sameAsSearch ? "wins" : "wins, in another end state");
        else
            std::snprintf(row, sizeof row, "| %d | - | %s | %.1f | none found | %.1f %% | %d of %d | - | - | - |\n",
                          d.level, mechanics.c_str(), DifficultyScore(d), d.WinShare() * 100, d.sampleWins,
                          d.samplePlausible);
        page += row;
    }
    return page;
}

}  // namespace solve
