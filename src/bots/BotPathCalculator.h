// BotPathCalculator: the route a race level's bots follow, laid out as a tree of scene
// objects under this component's object. Its direct children are the route's top-level
// points, in child order. A point without children is a waypoint; a point with children is
// a fork, whose children are alternative branches, each holding points of its own (again
// waypoints or nested forks) in order. Every complete way from the first top-level point to
// the last is a candidate path; each bot is handed one, chosen uniformly with the game's
// seeded race source (RaceRandom, started again when the route is built), so a race replays
// the same with the same seed.
//
// Only active objects are read as points or branches; a point counts as a fork whenever it
// has children, active or not, so a fork whose branches are all switched off ends every way
// through it. Forks and branches never appear in a path, only waypoints.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "src/bots/BotPathData.h"

class BotPathCalculator final : public engine::Component {
public:
    static constexpr const char* TypeName = "BotPathCalculator";
    using Path = std::vector<engine::Ref<engine::Transform>>;

    void fields(engine::Fields& f);

    /// A fresh record with the route's thresholds and one candidate path (empty when the
    /// route has none: the bot then stays put).
    BotPathData GetData();
    /// One candidate path, enumerated afresh and picked at a uniformly random index; empty
    /// (with a warning) when the route has no complete way.
    Path CalcPath();
    /// Every candidate path, branch-major: all ways through a fork's first branch, then all
    /// through its second, and so on.
    std::vector<Path> GetAllPathes() const;
    /// Reads the top-level points again (also done when the component is created).
    void UpdatePoints();

    const std::vector<engine::Ref<engine::Transform>>& AllPoints() const { return _allPoints; }
    /// The thresholds handed out (3 and 20 unless the level sets them).
    BotPathData& Data() { return _data; }
    void SetData(const BotPathData& data) { _data = {data.MinNextPointDistance, data.MaxNextPointDisance, {}}; }

private:
    void Awake() override;
    /// Extends every path of `paths` by the point `point` (a waypoint is appended, a fork
    /// multiplies the paths by its active branches).
    static void Extend(std::vector<Path>& paths, engine::Transform& point);

    std::vector<engine::Ref<engine::Transform>> _allPoints;
    BotPathData _data;
};
