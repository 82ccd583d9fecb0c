// Area names and costs shared by every query.
#include "engine/nav/NavAreas.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Every area starts at the neutral cost 1, the unnamed ones included; only Jump differs.
std::array<float, NavArea::Count> DefaultCosts() {
    std::array<float, NavArea::Count> costs;
    costs.fill(1.0f);
    costs[NavArea::Jump] = 2.0f;
    return costs;
}
std::array<float, NavArea::Count>& Costs() {
    // Built on first use, so it is ready even for a call made during static initialization. Cost
    // and SetCost share this one table, without a lock.
    static std::array<float, NavArea::Count> costs = DefaultCosts();
    return costs;
}
}  // namespace

int NavAreas::FromName(std::string_view name) {
    // The match is exact, including case and the space. Areas 3 to 15 have no name and are reached
    // by index only.
    if (name == "Walkable") return NavArea::Walkable;
    if (name == "Not Walkable") return NavArea::NotWalkable;
    if (name == "Jump") return NavArea::Jump;
    return -1;
}

float NavAreas::Cost(int area) {
    if (area < 0 || area >= NavArea::Count) return 1.0f;
    return Costs()[std::size_t(area)];
}

void NavAreas::SetCost(int area, float cost) {
    if (area < 0 || area >= NavArea::Count) {
        Log::Warning("nav: no area " + std::to_string(area) + " (areas are 0.." +
                     std::to_string(NavArea::Count - 1) + ")");
        return;
    }
    Costs()[std::size_t(area)] = std::max(cost, 1.0f);  // Detour's A* needs costs >= 1
}

}  // namespace engine
