// RoadmapPlan: the sums behind the episode roadmap, apart from any screen: what each stage
// node shows, how far the location bar runs, and the line's points in the line's own
// -1..1 space.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "src/game/LevelTypes.h"

struct LevelEvent;

namespace Roadmap {

enum class NodeLook { Number, Boss, Challenge, Mechanic };

/// What the node of a stage shows, by the event of its level (null: none). A mechanic
/// shows its icon only when the unlock list has an entry for it.
NodeLook LookFor(const LevelEvent* event, bool mechanicKnown);

struct LocationBar {
    bool shown = false;
    float start = 0;   // filled part before the win
    float target = 0;  // filled part after it
};

/// The bar towards the next location after winning level `won`: `locationLevels` are the
/// levels of the location events in ascending order. Hidden without a location ahead.
LocationBar LocationBarFor(const std::vector<int>& locationLevels, int won);

/// Node positions (in the container's space) over half the line's rectangle size; a
/// rectangle with no size on an axis puts every point at 0 on it.
std::vector<engine::Vec2> LinePoints(const std::vector<engine::Vec2>& positions, engine::Vec2 lineSize);

/// "{0}%" of a fill in 0..1, truncated.
int Percent(float fill);

}  // namespace Roadmap
