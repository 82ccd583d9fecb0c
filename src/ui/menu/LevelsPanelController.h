// MenuUI::LevelsPanelController: the scrolling grid of the level menu. Each time it is
// shown it lists every level of one pass through the level order in rows made from the
// UI configuration's row template, played levels tinted by their location's colour, the
// next one highlighted, later ones locked, and scrolls so that the next level is in view.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/ui/menu/LevelsRowController.h"

namespace MenuUI {

class LevelsPanelController final : public engine::Component {
public:
    static constexpr const char* TypeName = "LevelsPanelController";
    void fields(engine::Fields& f);

    /// Played levels' colours, one per location (Kitchen, Bedroom, Garage, Kidsroom).
    std::vector<engine::Color> iconColors;

    /// Rebuilds the rows for the level order and the save as they are now.
    void Refresh();
    /// The button of level number `level` (null when it is not listed).
    LevelLaunchButton* ButtonFor(int level);
    int LevelCount() const { return _levels; }

private:
    void OnEnable() override { Refresh(); }
    LevelsRowController* RowWithFreeSlot(int slot);
    engine::Color ColorFor(int level) const;
    engine::Routine ScrollLater(float y);

    engine::Ref<engine::ui::RectTransform> _verticalLayout;  // the scroll content holding the rows
    engine::Ref<engine::ui::RectTransform> _rectTransform;   // the visible panel
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    float _rowHeight = 200;
    std::vector<engine::Ref<LevelsRowController>> _rows;
    int _levels = 0;
    int _perRow = 0;
};

}  // namespace MenuUI
