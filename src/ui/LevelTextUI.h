// LevelTextUI: a plain level caption ("LEVEL 12"), refreshed when a level is initialised
// and whenever its object is shown. The template comes from the localisation data
// ("level_caption", holding "{0}"); without it the prefix, a space and the number.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/core/GameEventsListener.h"

class LevelTextUI final : public GameEventsListener {
public:
    static constexpr const char* TypeName = "LevelTextUI";
    void fields(engine::Fields& f);

    /// The caption for `level` in the current language.
    static std::string Caption(int level, const std::string& prefix = "LEVEL");
    /// Writes the caption of the game service's level.
    void Refresh();

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void GameInitEvent() override { Refresh(); }

    engine::Ref<engine::ui::Text> _levelTextMesh;
    std::string _prefix = "LEVEL";
};
