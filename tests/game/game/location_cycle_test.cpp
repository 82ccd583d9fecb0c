// The automatic location cycle: four locations of ChangeColorSchemeAfter levels each.
#include <gtest/gtest.h>

#include "src/game/GameService.h"

namespace {

using GameManagement::GameService;

// With after at 50 a cycle spans 200 levels, and its last number already gives the next cycle's
// Kitchen: 198 is Kidsroom, 199 Kitchen. With after at 1 that number is 3. An after of 0 gives
// None.
TEST(LocationCycle, AdvancesEveryChangeColorSchemeAfterLevels) {
    struct {
        int level, after;
        LocationType expected;
    } cases[] = {
        {49, 50, LocationType::Kitchen},  {50, 50, LocationType::Bedroom},  {99, 50, LocationType::Bedroom},
        {100, 50, LocationType::Garage},  {198, 50, LocationType::Kidsroom}, {199, 50, LocationType::Kitchen},
        {200, 50, LocationType::Kitchen}, {3, 1, LocationType::Kitchen},     {5, 0, LocationType::None},
    };
    for (auto& c : cases)
        EXPECT_EQ(GameService::NextLocationAfter(c.level, c.after), c.expected) << c.level << " / " << c.after;
}

}  // namespace
