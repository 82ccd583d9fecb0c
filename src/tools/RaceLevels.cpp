/*
 * Sums the BotSausage components found under every non-null root of the scene; a scene without any
 * gives 0.
 */
#include "src/tools/RaceLevels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "src/bots/BotSausage.h"

namespace LevelTools {

int CountRacingBots(const engine::Scene& scene) {
    int count = 0;
    for (const engine::GameObject* root : scene.roots())
        if (root) count += int(root->GetComponentsInChildren<BotSausage>(true).size());
    return count;
}

}  // namespace LevelTools
