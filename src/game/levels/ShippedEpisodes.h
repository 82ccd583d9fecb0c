// ShippedEpisodes: how the level order the game ships with (used whenever no remote order is
// configured) groups the level scenes into episodes, whose stages the victory screen's
// roadmap shows. assets/LevelEpisodes.json lists the episodes' lengths from the first one on;
// the last length repeats for the levels after them, so adding levels needs no edit there.
#pragma once

#include <vector>

namespace GameManagement::ShippedEpisodes {

constexpr const char* FILE = "LevelEpisodes.json";
/// A last episode shorter than this joins the one before it (a one-stage episode would show
/// a roadmap of one node and its end banner at once).
constexpr int MIN_LENGTH = 3;

/// Level scenes 0..levelCount-1 in build order, cut into episodes of `lengths` (lengths below
/// 1 are skipped); no usable length gives one episode of them all.
std::vector<std::vector<int>> Split(int levelCount, const std::vector<int>& lengths);

/// Split by the lengths of `FILE` under the assets folder; a missing or broken file gives
/// one episode (logged).
std::vector<std::vector<int>> Episodes(int levelCount);

}  // namespace GameManagement::ShippedEpisodes
