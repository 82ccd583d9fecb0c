// What the level tools need to know about a race level: how many sausages bots drive in it.
#pragma once

namespace engine {
class Scene;
}

namespace LevelTools {

/// The number of bot-driven sausages in the scene as built (0: not a race).
int CountRacingBots(const engine::Scene& scene);

}  // namespace LevelTools
