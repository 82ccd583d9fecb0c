// The level order: level numbers to scenes, looping, episodes, events.
#include <gtest/gtest.h>

#include "src/game/levels/CyclicPermutation.h"
#include "src/game/levels/EpisodeInfo.h"
#include "src/game/levels/LevelMapping.h"
#include "src/game/levels/LevelsService.h"

namespace {
LevelsData Order(std::vector<std::vector<int>> episodes) {
    LevelsData d;
    d.OrderOfLevels = std::move(episodes);
    return d;
}
// Scene numbers run on across the episodes: Episodes(2, 3) gives {{0, 1, 2}, {3, 4, 5}}. A scene
// index therefore equals its position in the order, and the expected scenes below can be read as
// positions.
LevelsData Episodes(int count, int length) {
    LevelsData d;
    int scene = 0;
    for (int e = 0; e < count; ++e) {
        d.OrderOfLevels.emplace_back();
        for (int s = 0; s < length; ++s) d.OrderOfLevels.back().push_back(scene++);
    }
    return d;
}
}  // namespace

// Levels 1 to 70 play each scene once. After that only positions 50 to 69 repeat, 20 to a pass.
// For level 91, 91 - 50 - 1 = 40, so the scene is 50 + 40 % 20 = 50 and the cycle 1 + 40 / 20 = 3.
TEST(LevelMapping, OneEpisodeOfSeventyScenesLoopsAfterFifty) {
    LevelsData order = Episodes(1, 70);
    ASSERT_EQ(order.OrderOfLevels.size(), 1u);
    ASSERT_EQ(order.LevelIndexes().size(), 70u);
    struct Case {
        int level, scene, cycles;
    };
    const Case cases[] = {
        {1, 0, 1},   {2, 1, 1},   {50, 49, 1},  {51, 50, 1},  {70, 69, 1}, {71, 50, 2}, {72, 51, 2},
        {90, 69, 2}, {91, 50, 3}, {110, 69, 3}, {111, 50, 4}, {0, 0, 1},   {-7, 0, 1},  // below 1 counts as
                                                                                        // level 1
    };
    for (const Case& c : cases) {
        LevelMapping m = LevelMapping::Map(order, c.level, 50);
        EXPECT_EQ(m.SceneIndex, c.scene) << "level " << c.level;
        EXPECT_EQ(m.CyclesCount, c.cycles) << "level " << c.level;
        EXPECT_FALSE(m.LoopsWholeOrder);
    }
    EXPECT_EQ(LevelMapping::Map(order, 71, 50).NotUsingLevels, 1) << "the one episode reaches 50 levels";
}

TEST(LevelMapping, SixtyLevelsLoopFromPositionFifty) {
    LevelsData order = Episodes(1, 60);
    EXPECT_EQ(LevelMapping::Map(order, 60, 50).SceneIndex, 59);
    EXPECT_EQ(LevelMapping::Map(order, 61, 50).SceneIndex, 50);
    EXPECT_EQ(LevelMapping::Map(order, 61, 50).CyclesCount, 2);
    EXPECT_EQ(LevelMapping::Map(order, 70, 50).SceneIndex, 59);
    EXPECT_EQ(LevelMapping::Map(order, 71, 50).SceneIndex, 50);
    EXPECT_EQ(LevelMapping::Map(order, 71, 50).CyclesCount, 3);
    // A level near the top of the int range must be mapped without overflow: 1999999949 % 10 is 9,
    // which gives scene 59.
    EXPECT_EQ(LevelMapping::Map(order, 2000000000, 50).SceneIndex, 50 + (2000000000 - 50 - 1) % 10);
}

// Without a usable loop point the loop starts at position 0. Level 7 of 3 scenes gives 6 % 3 = 0
// and cycle 1 + 6 / 3 = 3. The fallback flag is set for a loop point that is negative or not below
// the level count. A loop point of 0 asks for the whole order, so it loops without the flag.
TEST(LevelMapping, LoopAfterNotBelowTheLevelCountLoopsTheWholeOrder) {
    struct Case {
        int levels, loopAfter, level, scene, cycles;
        bool wholeOrderFallback;  // only once the loop is reached
    };
    const Case cases[] = {
        {1, 50, 1, 0, 1, false}, {1, 50, 2, 0, 2, true}, {1, 50, 99, 0, 99, true}, {1, 0, 5, 0, 5, false},
        {3, 3, 4, 0, 2, true},   {3, 50, 5, 1, 2, true}, {3, -4, 7, 0, 3, true},
    };
    for (const Case& c : cases) {
        LevelMapping m = LevelMapping::Map(Episodes(1, c.levels), c.level, c.loopAfter);
        EXPECT_EQ(m.SceneIndex, c.scene) << c.levels << " levels, L " << c.loopAfter << ", level " << c.level;
        EXPECT_EQ(m.CyclesCount, c.cycles);
        EXPECT_EQ(m.NotUsingLevels, 0);
        EXPECT_EQ(m.LoopsWholeOrder, c.wholeOrderFallback);
    }
}

TEST(LevelMapping, AnEmptyOrderIsReportedNotDividedBy) {
    LevelMapping m = LevelMapping::Map(LevelsData{}, 5, 50);
    EXPECT_TRUE(m.EmptyOrder);
    EXPECT_EQ(m.SceneIndex, 0);
    // One episode without scenes counts as empty just like no episodes at all: the number of
    // scenes decides, not the number of episodes.
    EXPECT_TRUE(LevelMapping::Map(Order({{}}), 3, 0).EmptyOrder);
}

TEST(LevelMapping, NotUsingLevelsCountsTheEpisodesBeforeTheLoop) {
    // Episodes of 15: 15, 30, 45, 60 levels; the fourth first reaches 50.
    EXPECT_EQ(LevelMapping::Map(Episodes(6, 15), 91, 50).NotUsingLevels, 4);
    // Reaching the loop point exactly is enough: episodes of 10 add up to 50 with the fifth, so
    // the count is 5 and not 6.
    EXPECT_EQ(LevelMapping::Map(Episodes(6, 10), 61, 50).NotUsingLevels, 5);
}

// EpisodeLevel is the level number at which the episode starts, and the stage is the distance from
// it. The order has 5 levels, so the second pass starts at level 6 and its second episode at level
// 9. Level 10 is then stage 10 - 9 = 1 of episode index 3.
TEST(EpisodeInfo, StagesOfTheDocumentedOrder) {
    LevelsData order = Order({{0, 1, 2}, {3, 4}});
    struct Case {
        int level, episodeLevel, episodeIndex, length, stage;
    };
    const Case cases[] = {
        {1, 1, 0, 3, 0},
        {3, 1, 0, 3, 2},
        {4, 4, 1, 2, 0},
        {5, 4, 1, 2, 1},
        // Looping over the whole order (L 0): the episodes count on.
        {6, 6, 2, 3, 0},
        {9, 9, 3, 2, 0},
        {10, 9, 3, 2, 1},
    };
    for (const Case& c : cases) {
        EpisodeInfo info;
        info.Init(order, c.level, 0);
        EXPECT_EQ(info.EpisodeLevel, c.episodeLevel) << "level " << c.level;
        EXPECT_EQ(info.EpisodeIndex, c.episodeIndex) << "level " << c.level;
        EXPECT_EQ(info.EpisodeLength, c.length) << "level " << c.level;
        EXPECT_EQ(info.StageCount, c.length);
        EXPECT_EQ(info.StageIndex, c.stage) << "level " << c.level;
        EXPECT_TRUE(info.IsStage());
    }
    EpisodeInfo withDefaultLoop;
    // The loop point lies beyond the 5 levels, but level 4 is still in the first pass, so its
    // episode is the same as with a loop point of 0.
    withDefaultLoop.Init(order, 4, 50);
    EXPECT_EQ(withDefaultLoop.EpisodeIndex, 1);
}

// With one episode in the order, each level counts as an episode of its own: level 7 starts at 7
// and has index 6. Length and stage are -1, so callers have to ask IsStage before using them as a
// size or an index.
TEST(EpisodeInfo, ASingleEpisodeHasNoStages) {
    EpisodeInfo info;
    info.Init(Episodes(1, 10), 7, 50);
    EXPECT_EQ(info.EpisodeLevel, 7);
    EXPECT_EQ(info.EpisodeIndex, 6);
    EXPECT_EQ(info.EpisodeLength, -1);
    EXPECT_EQ(info.StageIndex, -1);
    EXPECT_FALSE(info.IsStage());
}

TEST(LevelsData, LevelNumberByIndexAndPlayability) {
    LevelsData order = Order({{4, 2}, {7, 2}});
    EXPECT_EQ(order.LevelIndexes(), (std::vector<int>{4, 2, 7, 2}));
    // Scene 2 is in both episodes and the first match decides. A scene that is not in the order
    // gives 1 as well, so a result of 1 does not prove that the scene was found.
    EXPECT_EQ(order.GetLevelNumberByIndex(2), 1);
    EXPECT_EQ(order.GetLevelNumberByIndex(7), 2);
    EXPECT_EQ(order.GetLevelNumberByIndex(99), 1);
    // An empty text means the order can be played. The argument is the number of level scenes, so
    // the highest index here, 7, needs at least 8. No episodes, an empty episode and a negative
    // scene are each reported.
    EXPECT_EQ(order.Problem(8), "");
    EXPECT_NE(order.Problem(7), "") << "scene 7 is not in a build of 7 level scenes";
    EXPECT_NE(Order({}).Problem(8), "");
    EXPECT_NE(Order({{1}, {}}).Problem(8), "");
    EXPECT_NE(Order({{-1}}).Problem(8), "");
}

// A number is tried against both enums, so "3" is Saw and Garage at once, while "17" is a mechanic
// but no location. Names must match in case. Negative, overflowing and unknown values give None.
TEST(LevelEvent, ValuesParseByNameOrNumber) {
    struct Case {
        const char* value;
        MechanicType mechanic;
        LocationType location;
    };
    const Case cases[] = {
        {"Saw", MechanicType::Saw, LocationType::None},
        {"3", MechanicType::Saw, LocationType::Garage},
        {"Garage", MechanicType::None, LocationType::Garage},
        {"Conveyor", MechanicType::Conveyor, LocationType::None},
        {"17", MechanicType::Conveyor, LocationType::None},
        {"", MechanicType::None, LocationType::None},
        {"-1", MechanicType::None, LocationType::None},
        {"saw", MechanicType::None, LocationType::None},
        {"99999999999999", MechanicType::None, LocationType::None},
    };
    for (const Case& c : cases) {
        // The type stays Mechanic in each case although Location() is checked too: both
        // conversions read only the value, and the caller has to look at Type first.
        LevelEvent e{1, LevelEventType::Mechanic, c.value};
        EXPECT_EQ(e.Mechanic(), c.mechanic) << c.value;
        EXPECT_EQ(e.Location(), c.location) << c.value;
    }
}

// Cycles count from 1 and a cycle of 0 is treated as the first. Cycle 9 of 3 variants gives (9 -
// 1) % 3 = 2. Without variants the result is -1, which must not be used as an index.
TEST(CyclicPermutation, VariantOfEachPass) {
    struct Case {
        int cycle, count, variant;
    };
    const Case cases[] = {{0, 3, 0}, {1, 3, 0}, {2, 3, 1}, {3, 3, 2}, {9, 3, 2}, {2, 0, -1}, {0, 0, -1}};
    for (const Case& c : cases) EXPECT_EQ(CyclicPermutation::VariantFor(c.cycle, c.count), c.variant);
}
