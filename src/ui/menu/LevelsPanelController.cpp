/*
 * Fills the grid with level buttons each time the object is enabled. Refresh takes the level count
 * and the player's progress from LevelProgress, gets or makes rows through RowWithFreeSlot, gives
 * each button its state and colour, then hides the leftovers, sizes the content and starts a
 * delayed scroll. Rows are kept between refreshes. A level's place follows from its number: slot
 * level - 1, split by _perRow into row and column.
 */
#include "src/ui/menu/LevelsPanelController.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"
#include "src/core/Debug.h"
#include "src/core/EngineConstants.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/game/levels/LevelEvent.h"
#include "src/ui/menu/LevelProgress.h"

namespace MenuUI {

// Makes rows until the one holding `slot` exists: with 4 buttons a row, slot 9 needs row 2.
// _perRow is unknown until the first row is made, so the target is then row 0, which fits because
// Refresh starts at slot 0. On null, Refresh stops listing.
LevelsRowController* LevelsPanelController::RowWithFreeSlot(int slot) {
    const int row = _perRow > 0 ? slot / _perRow : int(_rows.size());
    while (int(_rows.size()) <= row) {
        const std::string& prefab = Configs::UI.Get().LevelRowPrefab;
        if (prefab.empty() || !_verticalLayout) return nullptr;
        engine::GameObject* made = engine::Instantiate(engine::Template{prefab}, &_verticalLayout->transform());
        auto* controller = made ? made->GetComponent<LevelsRowController>() : nullptr;
        if (!controller || controller->ButtonsCount() == 0) {
            Debug::LogError("Level menu: the row template '" + prefab + "' has no level buttons");
            if (made) engine::Object::Destroy(made);
            return nullptr;
        }
        made->name = "Row " + std::to_string(_rows.size() + 1);
        _perRow = controller->ButtonsCount();
        _rows.emplace_back(controller);
    }
    return _rows[std::size_t(row)].Get();
}

// Takes the location event with the highest level not above `level`; of two at the same level the
// later in the list wins. If a location of value 2 starts at level 11, level 12 gets
// iconColors[1]. Without a match location 1 is used, and the clamp covers locations that have no
// colour.
engine::Color LevelsPanelController::ColorFor(int level) const {
    if (iconColors.empty()) return Configs::UI.Get().ButtonOnColor;
    int location = 1;
    if (ILevelsService* levels = Services::Levels()) {
        int at = 0;
        for (const LevelEvent* e : levels->GetEventsByType(LevelEventType::Location))
            if (e && e->Level <= level && e->Level >= at && e->Location() != LocationType::None) {
                at = e->Level;
                location = int(e->Location());
            }
    }
    return iconColors[std::size_t(std::clamp(location - 1, 0, int(iconColors.size()) - 1))];
}

void LevelsPanelController::Refresh() {
    ILevelsService* levels = Services::Levels();
    const int scenes = engine::SceneManager::sceneCountInBuildSettings() - EngineConstants::START_LEVEL_INDEX;
    _levels = LevelProgress::Count(levels ? levels->Data() : nullptr, scenes);
    const int reached = LevelProgress::Reached();
    for (int level = 1; level <= _levels; ++level) {
        const int slot = level - 1;
        LevelsRowController* row = RowWithFreeSlot(slot);
        if (!row) break;
        const LevelProgress::State state = LevelProgress::StateOf(level, reached);
        // Level 1 has no level before it, so it is passed as if the previous one were complete.
        row->ShowButton(slot % _perRow, level, state == LevelProgress::State::Completed,
                        LevelProgress::StateOf(level - 1, reached) == LevelProgress::State::Completed || level == 1,
                        ColorFor(level));
    }
    // Slots past the last level (a shorter order than last time) stay empty.
    for (int slot = _levels; slot < int(_rows.size()) * _perRow; ++slot)
        if (auto& row = _rows[std::size_t(slot / _perRow)]) row->HideButton(slot % _perRow);
    if (_verticalLayout) {
        // Division rounded up: 10 levels at 4 a row use 3 rows.
        const int rowsUsed = _perRow > 0 ? (_levels + _perRow - 1) / _perRow : 0;
        for (std::size_t r = 0; r < _rows.size(); ++r)
            if (_rows[r]) _rows[r]->gameObject().SetActive(int(r) < rowsUsed);
        const float panel = _rectTransform ? _rectTransform->rect().height : 0.0f;
        _verticalLayout->SetSizeDelta({_verticalLayout->sizeDelta().x, std::max(panel, rowsUsed * _rowHeight)});
    }
    if (_scrollRect) {
        // The row of the next level to play in view: the top for a new player.
        const int rowsUsed = _perRow > 0 ? (_levels + _perRow - 1) / _perRow : 0;
        const int current = _perRow > 0 ? (std::min(reached, _levels) - 1) / _perRow : 0;
        // Position 1 is the top and 0 the bottom. One row above the current one is kept in view:
        // with 5 rows and current row 3 (counted from 0), y is 1 - 2/4 = 0.5. A single row would
        // divide by zero, hence the test.
        const float y = rowsUsed > 1 ? 1.0f - float(std::max(0, current - 1)) / float(rowsUsed - 1) : 1.0f;
        StartRoutine(ScrollLater(std::clamp(y, 0.0f, 1.0f)));
    }
}

engine::Routine LevelsPanelController::ScrollLater(float y) {
    co_await engine::EndOfFrame();  // after the layout has sized the rows
    if (_scrollRect) _scrollRect->SetNormalizedPosition({0, y});
}

// Inverse of the placing in Refresh: at 4 a row, level 6 is button 1 of row 1. The row is checked
// too, since Refresh may have stopped before making it.
LevelLaunchButton* LevelsPanelController::ButtonFor(int level) {
    if (level < 1 || level > _levels || _perRow <= 0) return nullptr;
    const int slot = level - 1;
    if (slot / _perRow >= int(_rows.size()) || !_rows[std::size_t(slot / _perRow)]) return nullptr;
    return _rows[std::size_t(slot / _perRow)]->Button(slot % _perRow);
}

}  // namespace MenuUI

void MenuUI::LevelsPanelController::fields(engine::Fields& f) {
    f("_verticalLayout", _verticalLayout)("_rectTransform", _rectTransform)("_scrollRect", _scrollRect);
    f("iconColors", iconColors)("_rowHeight", _rowHeight);
}
