// Catalogue assembly.
#include "recipes.h"

#include "tunes.h"

namespace soundgen {

// Joins the five effect groups in the order listed here and supplies the music table, which
// together fix the order of jobs, report rows and manifest entries.
std::vector<SoundRecipe> allEffects() {
    std::vector<SoundRecipe> all;
    for (auto group : {motionRecipes, impactRecipes, pickupRecipes, uiRecipes, jingleRecipes}) {
        for (SoundRecipe& r : group()) all.push_back(std::move(r));
    }
    return all;
}

std::vector<MusicRecipe> allMusic() {
    // The "music_" prefix also makes main.cpp report integrated rather than momentary loudness.
    return {
        {"music_level", "Background loop while playing a level (about 71 s, seamless)", 0.55f, mainTheme},
        {"music_menu", "Calmer loop for the main menu, shop and bonus rooms (about 37 s, seamless)", 0.5f,
         menuTheme},
    };
}

}  // namespace soundgen
