// LevelListPlan: the buttons of the debug level lists. In the configured order the list
// holds the first pass and then the looped repetition that follows it (so both halves can
// be jumped to); by scene, one button per level scene.
#pragma once

#include <string>
#include <vector>

struct LevelsData;
enum class LevelEventType : int;
class ILevelsService;

namespace LevelListPlan {

struct Entry {
    std::string label;  // "7", or "13 (3)" for a looped repetition of position 3
    int sceneIndex = 0;  // the level scene it loads
    int savedLevel = 1;  // the saved level number it sets
};

/// The configured order: n first-pass buttons, then one per level of the loop. An order
/// with no more levels than `loopLevelsAfter` loops over all of them (as the game plays
/// it), so the repetition is never empty or negative.
std::vector<Entry> ByOrder(const LevelsData& data, int loopLevelsAfter);
/// One button per level scene; the saved level is the scene's place in the order.
std::vector<Entry> ByScene(const LevelsData* data, int levelSceneCount);
/// The levels whose event has `type`, in order.
std::vector<Entry> ByType(const LevelsData& data, ILevelsService& levels, LevelEventType type);

}  // namespace LevelListPlan
