// GameLayers: the physics and render layers the game names (the engine keeps 0..7 for its
// own). Register() gives them their names once per run, before any scene loads.
#pragma once

struct GameLayers {
    /// Every body part of a sausage; the stuck test's rays skip it.
    static constexpr int PlayerBody = 8;
    static constexpr const char* PlayerBodyName = "PlayerBody";

    /// Names the game's layers (the game and its tests call it at start-up).
    static void Register();
};
