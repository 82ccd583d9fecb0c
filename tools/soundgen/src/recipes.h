// The catalogue of sounds: each recipe names a sound, says what the game uses it for, suggests a
// playback volume and renders it. Effects are grouped by theme in recipes_*.cpp.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "signal.h"

namespace soundgen {

/// One mono effect, possibly with several variants the game picks from at random.
struct SoundRecipe {
    std::string id;
    std::string purpose;
    float volume = 0.8f;
    int variants = 1;
    bool loop = false;
    std::function<Signal(int variant)> render;  ///< variant counts from 0
};

/// One stereo music loop.
struct MusicRecipe {
    std::string id;
    std::string purpose;
    float volume = 0.6f;
    std::function<Stereo()> render;
};

/// Swipes, gadgets, water and air.
std::vector<SoundRecipe> motionRecipes();
/// Hits, cuts, explosions, breaking and the fork landing.
std::vector<SoundRecipe> impactRecipes();
/// Coins, keys, rewards and sparkles.
std::vector<SoundRecipe> pickupRecipes();
/// Buttons, toggles and small interface ticks.
std::vector<SoundRecipe> uiRecipes();
/// Win and lose jingles and the sausage's face voices.
std::vector<SoundRecipe> jingleRecipes();

/// Every effect, in catalogue order.
std::vector<SoundRecipe> allEffects();
/// Every music loop.
std::vector<MusicRecipe> allMusic();

}  // namespace soundgen
