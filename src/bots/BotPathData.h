// BotPathData: what a racing bot follows: its path of waypoints in travel order and the
// two distances it steps along them by. One record per bot, kept for the whole level.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldsFwd.h"

struct BotPathData {
    static constexpr float DEFAULT_MIN_NEXT_POINT_DISTANCE = 3;
    static constexpr float DEFAULT_MAX_NEXT_POINT_DISTANCE = 20;

    /// A waypoint nearer than this to the bot's body centre counts as reached.
    float MinNextPointDistance = DEFAULT_MIN_NEXT_POINT_DISTANCE;
    /// A waypoint farther than this counts as lost: the bot steps back once.
    float MaxNextPointDisance = DEFAULT_MAX_NEXT_POINT_DISTANCE;
    std::vector<engine::Ref<engine::Transform>> PathPoints;

    BotPathData() = default;
    BotPathData(float min, float max, std::vector<engine::Ref<engine::Transform>> points)
        : MinNextPointDistance(min), MaxNextPointDisance(max), PathPoints(std::move(points)) {}

    void fields(engine::Fields& f);
};
