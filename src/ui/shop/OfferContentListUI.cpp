/*
 * Draws the offer's cells and separates two kinds of tap. The base's Init calls Register and
 * UpdateItem for each cell, then AfterFill once. A tap on the cell goes through OnButtonClick and
 * selects it, while a tap on its buy button only raises OnItemBuyButton and leaves the selection
 * alone.
 */
#include "src/ui/shop/OfferContentListUI.h"

#include "engine/data/FieldCodecs.h"
#include "src/core/Services.h"

void OfferContentListUI::Register(const std::string& id, ShopContentListItemUI& cell) {
    ContentListUI::Register(id, cell);
    if (!cell.BuyButton) return;
    // Earlier listeners are dropped so that one tap raises the event once, even if this cell was
    // wired before.
    cell.BuyButton->onClick().RemoveAllListeners();
    // The listener holds a Ref and tests it, so a tap after the list is gone does nothing. The id
    // is captured by value because the parameter is only a reference.
    engine::Ref<OfferContentListUI> self(this);
    cell.BuyButton->onClick().AddListener([self, id] {
        if (self) self->OnItemBuyButton.Raise(id);
    });
}

// OnInit goes first, so its listeners have run before the service refreshes the items. Without a
// shop service the refresh is skipped.
void OfferContentListUI::AfterFill() {
    OnInit.Raise();
    if (Tavro::Engine::IShopService* shop = Services::Shop()) shop->UpdateItems();
}

void OfferContentListUI::UpdateItem(const std::string& id, const ShopContentListData& data) {
    ShopContentListItemUI* cell = Item(id);
    if (!cell) return;
    cell->Data = data;
    // A record without Alert is not part of this offer.
    cell->Active = data.Available && data.Alert;
    // Visibility depends on Alert alone: a record with Alert but not Available is shown, yet its
    // cell is inactive and ignores taps.
    cell->gameObject().SetActive(data.Alert);
    if (cell->IconImage) {
        cell->IconImage->SetEnabled(data.Available && bool(data.Icon));
        cell->IconImage->SetSprite(data.Icon);
    }
    DrawPriceTag(*cell, data);
    if (cell->BuyButton) cell->BuyButton->gameObject().SetActive(data.Available && !data.Unlocked);
    ShopContentListItemUI::Show(cell->BuyButtonActive, data.CanBuy);
    ShopContentListItemUI::Show(cell->BuyButtonInActive, !data.CanBuy);
    // An advert item keeps its glow and VIP image once unlocked; only its price block goes.
    const bool ads = data.CostType == ContentDataCostType::Ads;
    ShopContentListItemUI::Show(cell->CurrencyBlock, data.Available && !data.Unlocked &&
                                                         data.CostType == ContentDataCostType::Currency);
    ShopContentListItemUI::Show(cell->AdsBlock, ads && !data.Unlocked);
    ShopContentListItemUI::Show(cell->VipGlow, ads);
    ShopContentListItemUI::Show(cell->VIPImage, ads);
    // Alert marks membership of the offer here, so the alert dot stays hidden, and so does the
    // lock.
    ShopContentListItemUI::Show(cell->LockBlock, false);
    ShopContentListItemUI::Show(cell->AlertBlock, false);
}

void OfferContentListUI::OnButtonClick(const std::string& id) {
    ShopContentListItemUI* cell = Item(id);
    if (!cell || !cell->Active) return;
    // Read before SelectItem, whose listeners may change the record. A tap on an item not yet
    // owned therefore only selects it.
    const bool owned = cell->Data.Unlocked;
    SelectItem(id);
    if (owned) ContentListUI::OnButtonClick(id);
}

void OfferContentListUI::fields(engine::Fields& f) { ContentListUI::fields(f); }
