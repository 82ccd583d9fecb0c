/*
 * Builds lists of entries that pair a button label with the scene to load and the level number to
 * save. The three builders differ in what they walk: the configured order with its loop, the
 * scenes themselves, or the order filtered by event type. Scene indexes count from 0, while labels
 * and saved levels count from 1.
 */
#include "src/ui/menu/LevelListPlan.h"

#include "src/core/services/ILevelsService.h"
#include "src/game/levels/LevelEvent.h"
#include "src/game/levels/LevelsData.h"

namespace LevelListPlan {

namespace {
// The level number that first plays `scene` in the order; `fallback` when none does.
int FirstLevelOf(const LevelsData* data, int scene, int fallback) {
    // A scene that occurs more than once in the order gets its earliest position.
    if (!data) return fallback;
    const std::vector<int>& order = data->LevelIndexes();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == scene) return int(i) + 1;
    return fallback;
}
}  // namespace

std::vector<Entry> ByOrder(const LevelsData& data, int loopLevelsAfter) {
    const std::vector<int>& order = data.LevelIndexes();
    const int n = int(order.size());
    const int loopStart = loopLevelsAfter >= n || loopLevelsAfter < 0 ? 0 : loopLevelsAfter;
    std::vector<Entry> out;
    for (int i = 0; i < n + (n - loopStart); ++i) {
        Entry e;
        e.label = std::to_string(i + 1);
        int position = i;
        if (i >= n) {
            // With n = 10 and a loop after 2, i = 10 maps to position 2: the label is "11 (3)",
            // the saved level is 11, and the list has 10 + 8 entries.
            position = i - n + loopStart;
            e.label += " (" + std::to_string(position + 1) + ")";
        }
        e.sceneIndex = order[std::size_t(position)];
        e.savedLevel = i + 1;
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<Entry> ByScene(const LevelsData* data, int levelSceneCount) {
    std::vector<Entry> out;
    // A scene absent from the order, or a missing order, falls back to the scene's own number as
    // the saved level.
    for (int i = 0; i < levelSceneCount; ++i)
        out.push_back({std::to_string(i + 1), i, FirstLevelOf(data, i, i + 1)});
    return out;
}

std::vector<Entry> ByType(const LevelsData& data, ILevelsService& levels, LevelEventType type) {
    const std::vector<int>& order = data.LevelIndexes();
    std::vector<Entry> out;
    for (int i = 0; i < int(order.size()); ++i) {
        const LevelEvent* e = levels.GetEventByLevel(i + 1);
        if (!e || e->Type != type) continue;
        out.push_back({std::to_string(i + 1), order[std::size_t(i)], i + 1});  // the level the event belongs to
    }
    return out;
}

}  // namespace LevelListPlan
