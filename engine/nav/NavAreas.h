// Navigation areas: small integers that tag the polygons of a surface. A query's area
// mask has bit i set for area i. Detour stores poly flags in 16 bits, so there are 16
// areas; the first three have the usual names and costs.
#pragma once

#include <string_view>

namespace engine {

namespace NavArea {
inline constexpr int Walkable = 0;
inline constexpr int NotWalkable = 1;  // geometry of this area makes no surface at all
inline constexpr int Jump = 2;
inline constexpr int Count = 16;
}  // namespace NavArea

class NavAreas {
public:
    /// The index of a named area ("Walkable", "Not Walkable", "Jump"), or -1.
    static int FromName(std::string_view name);
    /// Cost multiplier of crossing an area (Walkable 1, Jump 2 by default).
    static float Cost(int area);
    /// Sets the cost of an area for every later query; costs below 1 are raised to 1.
    static void SetCost(int area, float cost);
};

}  // namespace engine
