/*
 * Computes the roadmap's node looks, bar fractions and line points from plain values, without
 * touching any screen object or keeping state.
 */
#include "src/ui/menu/RoadmapPlan.h"

#include <algorithm>
#include <cmath>

#include "src/game/levels/LevelEvent.h"

namespace Roadmap {

NodeLook LookFor(const LevelEvent* event, bool mechanicKnown) {
    if (!event) return NodeLook::Number;
    switch (event->Type) {
        case LevelEventType::Challenge: return NodeLook::Challenge;
        case LevelEventType::Boss: return NodeLook::Boss;
        case LevelEventType::Mechanic: return mechanicKnown ? NodeLook::Mechanic : NodeLook::Number;
        default: return NodeLook::Number;
    }
}

LocationBar LocationBarFor(const std::vector<int>& locationLevels, int won) {
    LocationBar bar;
    auto next = std::find_if(locationLevels.begin(), locationLevels.end(), [won](int l) { return l >= won + 1; });
    if (next == locationLevels.end()) return bar;
    int prev = 0;
    for (int l : locationLevels)
        if (l < won + 1) prev = l;
    bar.shown = true;
    const int span = *next - prev;
    if (span == 0) return bar;  // cannot happen for a sorted list, but never divides by zero
    bar.start = float(won - prev) / float(span);
    bar.target = float(won + 1 - prev) / float(span);
    return bar;
}

std::vector<engine::Vec2> LinePoints(const std::vector<engine::Vec2>& positions, engine::Vec2 lineSize) {
    const float hx = lineSize.x / 2, hy = lineSize.y / 2;
    std::vector<engine::Vec2> points;
    points.reserve(positions.size());
    for (const engine::Vec2& p : positions)
        points.push_back({hx > 0 ? p.x / hx : 0.0f, hy > 0 ? p.y / hy : 0.0f});
    return points;
}

int Percent(float fill) {
    if (!std::isfinite(fill)) return 0;
    // The small addition keeps a product just under a whole number, such as 28.99999, from being
    // cut to 28.
    return int(std::clamp(fill, 0.0f, 1.0f) * 100.0f + 1e-4f);
}

}  // namespace Roadmap
