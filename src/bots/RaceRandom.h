// RaceRandom: the random source of a race. It starts again from the run's seed each time a
// race level's route is built, so a race plays the same on every attempt and whatever the
// run did before it (a jump to the level, a playthrough from level 1, a restart): the
// bots' paths, swipes and names repeat with the seed. A level with several routes restarts
// it once per route, all while the level wakes, before any bot draws.
#pragma once

#include "engine/core/Random.h"

class RaceRandom {
public:
    /// Starts the race's draws again from the run's seed.
    static void Restart() { Stream() = engine::RandomStream(engine::Random::Seed() ^ SALT); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    static int Range(int min, int max) { return Stream().Range(min, max); }

private:
    static constexpr std::uint64_t SALT = 0x7261636542u;  // the race's own sequence, apart from the run's
    static engine::RandomStream& Stream() {
        static engine::RandomStream stream;
        return stream;
    }
};
