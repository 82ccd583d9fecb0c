/*
 * Checks that a newly built World becomes the current one.
 */
#include <gtest/gtest.h>
#include "engine/core/Engine.h"
TEST(Smoke, Builds) { engine::World w; EXPECT_EQ(engine::World::Current(), &w); }
