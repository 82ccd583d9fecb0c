// MenuUI::LevelLaunchButton: one level of the level menu: its number on a disc coloured
// by its state (played, next to play, locked with a padlock); pressing an open one plays it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MenuUI {

class LevelLaunchButton final : public engine::Component {
public:
    static constexpr const char* TypeName = "LevelLaunchButton";
    void fields(engine::Fields& f);

    engine::Ref<engine::ui::Text> LevelTextComplete, LevelTextCompleteWithoutStars, LevelTextIncomplete;
    engine::Ref<engine::GameObject> Complete, CompleteWithoutStars, Incomplete, Locked;
    engine::Ref<engine::GameObject> FirstStar, SecondStar, ThirdStar;
    engine::Ref<engine::ui::Image> ButtonBack;

    /// Shows level number `level`: played (`completed`, its disc in `col`), the next to play,
    /// or locked when neither it nor the level before it is played.
    void SetupButton(int level, bool completed, bool previousLevelComplete, engine::Color col);
    /// Plays the level when it is open (the saved level moves to it; the furthest level
    /// reached is kept).
    void StartLevel();

    int Level() const { return _level; }
    bool IsOpen() const { return _levelOpen; }

private:
    void Awake() override;

    int _level = 0;
    bool _levelOpen = false;
};

}  // namespace MenuUI
