/*
 * Keeps the category cells in a map by id and turns each record into images, colours and a title.
 * Init fills the map at the frame's end and then raises OnInit, but highlights nothing: the
 * highlight and title come from SelectItem, which taps also go through. Unknown ids and
 * unavailable categories are turned away by IsAvailable.
 */
#include "src/ui/shop/ShopCategoryListUI.h"

#include "engine/data/FieldCodecs.h"
#include "src/core/Waits.h"

void ShopCategoryListUI::Init(const std::vector<ShopCategoryListData>& categories,
                              const std::string& startType) {
    if (_titleTextMesh) _titleTextMesh->SetText("");
    // Only remembered here: no cell is coloured and availability is not checked until SelectItem
    // is called.
    SelectedId = startType;
    // Filled after the frame's end, as the screen may have been shown in this very frame.
    StartRoutine([](ShopCategoryListUI* self, std::vector<ShopCategoryListData> records) -> engine::Routine {
        co_await engine::EndOfFrame();
        self->_cells.clear();
        self->InitList<ShopCategoryListData>(
            records,
            [self](const std::string& id, ShopCategoryListItemUI& cell, const ShopCategoryListData& data) {
                // Stored before UpdateItem, which looks the cell up in this map. A repeated id
                // replaces the earlier cell.
                self->_cells[id] = engine::Ref<ShopCategoryListItemUI>(&cell);
                self->UpdateItem(id, data);
            },
            false);
        // Raised after every record is in place, so a listener can call SelectItem at once.
        self->OnInit.Raise();
    }(this, categories));
}

void ShopCategoryListUI::UpdateItem(const std::string& id, const ShopCategoryListData& data) {
    auto it = _cells.find(id);
    if (it == _cells.end() || !it->second) return;
    ShopCategoryListItemUI& cell = *it->second;
    cell.Data = data;
    if (cell.IconImage) {
        cell.IconImage->SetEnabled(data.Available);
        cell.IconImage->SetSprite(data.Icon);
    }
    if (cell.SwatchImage) cell.SwatchImage->SetColor(data.Swatch);
    if (cell.ActiveImage) cell.ActiveImage->SetEnabled(data.Available);
    if (cell.ButtonImage) cell.ButtonImage->SetEnabled(data.Available);
    if (cell.LockBlock) cell.LockBlock->SetActive(!data.Available);
    // Losing availability removes the highlight but leaves SelectedId as it is. An available cell
    // keeps whatever highlight it had.
    if (!data.Available) SetItemActive(cell, false);
}

void ShopCategoryListUI::SetItemActive(ShopCategoryListItemUI& cell, bool active) {
    if (cell.ButtonImage) cell.ButtonImage->SetColor(active ? _activeColor : _inactiveColor);
    if (cell.ActiveImage) {
        cell.ActiveImage->SetColor(_activeColor);
        // Selection switches the object, while UpdateItem enables the image by availability; both
        // must be on for the mark to be seen.
        cell.ActiveImage->gameObject().SetActive(active);
    }
    // Only the cell being activated writes the title, so the cells switched off in the same pass
    // cannot blank it.
    if (active && _titleTextMesh) _titleTextMesh->SetText(cell.Data.Name);
}

bool ShopCategoryListUI::IsAvailable(const std::string& id) const {
    auto it = _cells.find(id);
    return it != _cells.end() && it->second && it->second->Data.Available;
}

void ShopCategoryListUI::SelectItem(const std::string& id) {
    // A refused id changes neither SelectedId nor the title, and raises nothing.
    if (!IsAvailable(id)) return;
    SelectedId = id;
    for (auto& [cellId, cell] : _cells)
        if (cell) SetItemActive(*cell, cellId == id);
    // The event carries no id; listeners can read SelectedId, which is already set.
    OnSelected.Raise();
}

// Changes the image only; the stored record keeps its own icon, which the next UpdateItem call
// with that record would draw again.
void ShopCategoryListUI::UpdateIcon(const std::string& id, const engine::AssetRef<engine::ui::Sprite>& icon) {
    auto it = _cells.find(id);
    if (it != _cells.end() && it->second && it->second->IconImage) it->second->IconImage->SetSprite(icon);
}

void ShopCategoryListUI::UpdateSwatch(const std::string& id, const engine::Color& swatch) {
    auto it = _cells.find(id);
    if (it == _cells.end() || !it->second) return;
    // The record is updated too, so it agrees with the colour on screen.
    it->second->Data.Swatch = swatch;
    if (it->second->SwatchImage) it->second->SwatchImage->SetColor(swatch);
}

void ShopCategoryListUI::Clear() {
    ShopListUI::Clear();
    _cells.clear();
}

void ShopCategoryListUI::OnButtonClick(const std::string& id) {
    // Checked here as well, because SelectItem refuses silently and the base click handling would
    // still run.
    if (!IsAvailable(id)) return;
    SelectItem(id);
    ShopListUI::OnButtonClick(id);
}

void ShopCategoryListUI::fields(engine::Fields& f) {
    ShopListUI::fields(f);
    f("_activeColor", _activeColor)("_inactiveColor", _inactiveColor)("_titleTextMesh", _titleTextMesh);
}
