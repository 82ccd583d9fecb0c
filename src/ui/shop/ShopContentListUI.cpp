#include "src/ui/shop/ShopContentListUI.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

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
    co_await engine::RealSeconds(0.15f);
    if (!_scrollView || _byId.empty()) co_return;
    int counted = 0;
    bool seen = false;
    for (const auto& [id, cell] : _byId) {
        const bool alert = cell && cell->AlertBlock && cell->AlertBlock->activeSelf();
        if (seen && !alert) break;
        seen = seen || alert;
        ++counted;
    }
    if (!seen) co_return;
    const engine::ui::Canvas* canvas = _scrollView->canvas();
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    const float screenWidth = float(engine::Screen::width()) / scale;
    const float x = float(counted) / float(_byId.size()) * (screenWidth - _scrollView->rect().width);
    _scrollView->SetAnchoredPosition({x, 0});
}
