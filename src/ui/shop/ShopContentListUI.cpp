#include "src/ui/shop/ShopContentListUI.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

void ShopContentListUI::UpdateItem(const std::string& id, const ShopContentListData& data) {
    ShopContentListItemUI* cell = Item(id);
    if (!cell) return;
    cell->Data = data;
    cell->Active = data.Available;
    if (cell->IconImage) {
        cell->IconImage->SetEnabled(data.Available && bool(data.Icon));
        cell->IconImage->SetSprite(data.Icon);
    }
    DrawPriceTag(*cell, data);
    const bool ads = data.Available && data.CostType == ContentDataCostType::Ads;
    // The price shows on locked skins too (under the lock's veil): what it will cost once it comes.
    ShopContentListItemUI::Show(cell->CurrencyBlock,
                                !data.Unlocked && data.CostType == ContentDataCostType::Currency);
    ShopContentListItemUI::Show(cell->AdsBlock, !data.Unlocked && data.CostType == ContentDataCostType::Ads);
    ShopContentListItemUI::Show(cell->VipGlow, ads);
    ShopContentListItemUI::Show(cell->VIPImage, ads);
    ShopContentListItemUI::Show(cell->LockBlock, !data.Available);
    ShopContentListItemUI::Show(cell->AlertBlock, data.Alert);
}

void ShopContentListUI::OnButtonClick(const std::string& id) {
    ShopContentListItemUI* cell = Item(id);
    if (!cell) return;
    if (!cell->Active) {
        // Locked: the lock and its "how it comes" line pop again, so the tap is answered.
        if (engine::GameObject* lock = cell->LockBlock.Get()) {
            lock->SetActive(false);
            lock->SetActive(true);
        }
        return;
    }
    const bool owned = cell->Data.Unlocked;
    SelectItem(id);
    if (owned) ContentListUI::OnButtonClick(id);
}

void ShopContentListUI::OnEnable() {
    StartRoutine(ScrollToNews());
}

void ShopContentListUI::OnDisable() {
    if (_scrollView) _scrollView->SetAnchoredPosition({0, 0});
}

engine::Routine ShopContentListUI::ScrollToNews() {
    co_await engine::RealSeconds(0.15f);  // filled and laid out by then
    ScrollToFirstNews();
}

bool ShopContentListUI::ScrollToFirstNews() {
    if (!_scrollView || !_scrollRect) return false;
    const ShopContentListItemUI* first = nullptr;
    for (const auto& [id, cell] : _byId)
        if (cell && cell->gameObject().activeSelf() && cell->AlertBlock && cell->AlertBlock->activeSelf()) {
            first = cell.Get();
            break;
        }
    if (!first) return false;
    engine::ui::RectTransform* view = _scrollRect->viewRect();
    const auto* cellRect = first->GetComponent<engine::ui::RectTransform>();
    if (!view || !cellRect) return false;
    // Both in the grid's own units: how far the cell's top lies below the grid's top.
    const float gridTop = _scrollView->rect().max().y;
    const float cellTop = cellRect->transform().localPosition().y + cellRect->rect().max().y;
    const float range = _scrollView->rect().height - view->rect().height;
    if (range <= 0) return false;  // everything is in view already
    const float below = std::clamp(gridTop - cellTop, 0.0f, range);
    _scrollRect->SetNormalizedPosition({0, 1 - below / range});
    return true;
}

void ShopContentListUI::fields(engine::Fields& f) {
    ContentListUI::fields(f);
    f("_scrollView", _scrollView)("_scrollRect", _scrollRect);
}
