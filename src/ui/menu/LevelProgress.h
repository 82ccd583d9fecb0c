// LevelProgress: what the level menu offers. Levels are numbered as the player plays them
// (the level order's positions, one pass); a level below the furthest level reached is
// completed, the furthest one is open, later ones are locked. Picking an earlier level
// replays it from there on without losing the furthest level reached.
#pragma once

#include <vector>

struct LevelsData;

namespace LevelProgress {

enum class State { Completed, Open, Locked };

/// The furthest saved level number reached (the saved level, or further when an earlier
/// level is being replayed).
int Reached();
/// How many levels the menu lists: one pass through the order, or one per level scene
/// when there is no order.
int Count(const LevelsData* data, int levelSceneCount);
State StateOf(int level, int reached);
/// Makes `level` the saved level (keeping the furthest reached) and saves; false for a
/// locked level, which changes nothing.
bool Pick(int level);

}  // namespace LevelProgress
