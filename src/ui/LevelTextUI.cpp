/*
 * Builds the level caption from a localised pattern and writes it into a text component. Refresh
 * does nothing while the text or the game service is absent, leaving the old caption in place.
 */
#include "src/ui/LevelTextUI.h"

#include "engine/data/FieldCodecs.h"
#include "src/core/Format.h"
#include "src/core/Services.h"

void LevelTextUI::Awake() {
    // A text set through the fields wins over one on the same object.
    if (!_levelTextMesh) _levelTextMesh = GetComponent<engine::ui::Text>();
    GameEventsListener::Awake();
}

// With no localisation service, level 12 and prefix "LEVEL" give "LEVEL 12".
std::string LevelTextUI::Caption(int level, const std::string& prefix) {
    const std::string fallback = prefix + " {0}";
    ILocalisationService* loc = Services::Localisation();
    std::string pattern = loc ? loc->GetLocalizedValue("level_caption", fallback) : fallback;
    if (pattern.find("{0}") == std::string::npos) pattern = fallback;  // a broken entry
    return Format(pattern, level);
}

void LevelTextUI::Refresh() {
    IGameService* game = Services::Game();
    if (_levelTextMesh && game) _levelTextMesh->SetText(Caption(game->Level(), _prefix));
}

void LevelTextUI::fields(engine::Fields& f) { f("_levelTextMesh", _levelTextMesh)("_prefix", _prefix); }
