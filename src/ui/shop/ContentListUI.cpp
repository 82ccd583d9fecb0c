/*
 * Fills a list's cells from records and routes later changes and selection through _byId, a vector
 * of id and cell pairs. Init waits for the frame's end, then InitList hands over each new cell to
 * be registered and drawn, and AfterFill closes the fill. A later change reads the record held in
 * the cell, computes a new one and passes it to the subclass's UpdateItem, which stores and draws
 * it.
 */
#include "src/ui/shop/ContentListUI.h"

#include "engine/core/Routine.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Format.h"

// A linear search: if an id was registered twice, the first cell wins.
ShopContentListItemUI* ContentListUI::Item(const std::string& id) const {
    for (const auto& [cellId, cell] : _byId)
        if (cellId == id) return cell.Get();
    return nullptr;
}

void ContentListUI::Init(const std::vector<ShopContentListData>& records) {
    SelectedId.clear();
    // The list and the records are parameters, not captures: a coroutine copies its parameters
    // into its own frame, while captures would go with the temporary lambda before the routine
    // resumes.
    StartRoutine([](ContentListUI* self, std::vector<ShopContentListData> list) -> engine::Routine {
        co_await engine::EndOfFrame();
        self->_byId.clear();
        self->InitList<ShopContentListData>(
            list,
            [self](const std::string& id, ShopContentListItemUI& cell, const ShopContentListData& data) {
                // Register comes first, because UpdateItem finds the cell by looking its id up in
                // _byId.
                self->Register(id, cell);
                self->UpdateItem(id, data);
            },
            false);
        self->AfterFill();
    }(this, records));
}

void ContentListUI::Register(const std::string& id, ShopContentListItemUI& cell) {
    _byId.emplace_back(id, engine::Ref<ShopContentListItemUI>(&cell));
}

// With an unknown id the change function is not called at all.
void ContentListUI::UpdateItem(const std::string& id, const Change& change) {
    if (ShopContentListItemUI* cell = Item(id)) UpdateItem(id, change(cell->Data));
}

void ContentListUI::UpdateItems(const ChangeWithId& change) {
    const auto cells = _byId;  // a change may redraw, never reorder; the copy keeps the walk safe
    for (const auto& [id, cell] : cells)
        if (cell) UpdateItem(id, change(id, cell->Data));
}

// The id is not checked: an unknown one leaves no cell in the active colour and raises OnSelected
// with a default record. Selected outranks owned, so an unlocked cell gets _activeColor when
// picked and _boughtColor otherwise.
void ContentListUI::SelectItem(const std::string& id) {
    SelectedId = id;
    ShopContentListData data;
    for (const auto& [cellId, cell] : _byId) {
        if (!cell) continue;
        const bool selected = cellId == id;
        if (cell->ButtonImage)
            cell->ButtonImage->SetColor(selected              ? _activeColor
                                        : cell->Data.Unlocked ? _boughtColor
                                                              : _inactiveColor);
        // The ring follows the record's Worn flag, not the selection, so a selected item that is
        // not worn has no ring.
        ShopContentListItemUI::Show(cell->WornBlock, cell->Data.Worn);
        if (selected) data = cell->Data;
    }
    OnSelected.Raise(id, data);
}

// SelectedId survives a clear; Init is what resets it.
void ContentListUI::Clear() {
    ShopListUI::Clear();
    _byId.clear();
}

// Both texts are written whatever the cost type, and the subclass decides which price block shows.
// With Paid 2 and Cost 5 they read "5" and "2/5".
void ContentListUI::DrawPriceTag(ShopContentListItemUI& cell, const ShopContentListData& data) {
    if (cell.CurrencyTextMesh) cell.CurrencyTextMesh->SetText(std::to_string(data.Cost));
    if (cell.AdsTextMesh) cell.AdsTextMesh->SetText(Format("{0}/{1}", data.Paid, data.Cost));
    if (cell.SwatchImage) {
        cell.SwatchImage->SetColor(data.Swatch);
        // The swatch is shown only for records that have no icon.
        cell.SwatchImage->SetEnabled(!data.Icon);
    }
    ShopContentListItemUI::Show(cell.OwnedBlock, data.Unlocked);
    ShopContentListItemUI::Show(cell.WornBlock, data.Worn);
}

void ContentListUI::fields(engine::Fields& f) {
    ShopListUI::fields(f);
    f("_activeColor", _activeColor)("_inactiveColor", _inactiveColor)("_boughtColor", _boughtColor);
}
