// ShopService, the buying side: payment by coins, adverts or nothing; unlocking and wearing
// (a group item unlocks and wears each member); what a completed purchase refreshes; and
// the refresh of what can be bought.
#include <algorithm>
#include <cmath>

#include "engine/data/SceneFile.h"
#include "src/content/ContentSingleton.h"
#include "src/content/ShopUtils.h"
#include "src/core/Counters.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/analytics/AnalyticsEvents.h"
#include "src/shop/Affordability.h"
#include "src/shop/ShopService.h"
#include "src/ui/CoinsUI.h"
#include "src/ui/shop/ShopUI.h"

namespace Tavro::Engine {

using Tavro::Storage::Storage;

namespace {
AnalyticsItem AnalyticsOf(const ContentData& item) {
    return {item.Name, item.Cost, item.CostType};
}
}  // namespace

// Writes to storage at once, so each call costs a save; a group of three known members saves three
// times.
void ShopService::SetInventory(const std::string& typeId, const std::string& dataId) {
    Storage::Data().Inventory.Set(typeId, dataId);
    Storage::Save();
}

// Unlocks each item given, skipping null entries, and with `setInventory` also wears it. For a
// group the members are worn, not the group item itself.
void ShopService::UnlockItem(bool setInventory, const std::vector<ContentData*>& dataArray) {
    for (const ContentData* item : dataArray) {
        if (!item) continue;
        ShopUtils::Unlock(item->Id);
        if (item->DataType == ContentDataType::Group) {
            for (const ContentDataId& memberId : item->Group) {
                // The member is unlocked before its record is looked up, so an id without a record
                // is still unlocked. Wearing needs the record, as the inventory is keyed by the
                // member's type.
                ShopUtils::Unlock(memberId.Id);
                const ContentData* member = ContentSingleton::GetContentDataById(memberId.Id);
                if (setInventory && member) SetInventory(member->Type, member->Id);
            }
        } else if (setInventory) {
            SetInventory(item->Type, item->Id);
        }
    }
}

// Exactly one kind of payment runs, chosen by the effective cost type. `bought` is called once the
// item is unlocked and worn; `update` is called after an advert that counted but did not complete
// the price. An unknown id, too few coins or a failed advert calls neither.
void ShopService::BuyContent(const std::string& dataId, std::function<void()> bought,
                             std::function<void()> update) {
    ContentData* item = ContentSingleton::GetContentDataById(dataId);
    if (!item) return;
    const RemoteContentData r = GetRemoteData(*item);
    StorageData& d = Storage::Data();
    switch (ContentDataCostType(r.CostType)) {
        case ContentDataCostType::Ads: {
            IAdsService* ads = Services::Ads();
            if (!ads) return;
            // The advert reports back through a callback, by which time the service may be gone.
            // The callback therefore holds a reference it can test, and looks the item up again by
            // id instead of keeping the pointer.
            engine::Ref<ShopService> self(this);
            const int cost = r.Cost;
            ads->ShowRewardedGetItem([self, dataId, cost, bought, update](bool success) {
                if (!success || !self) return;  // a skipped or failed advert changes nothing
                ContentData* it = ContentSingleton::GetContentDataById(dataId);
                if (!it) return;
                // With a price of 3, totals of 1 and 2 only call `update`; a total of 3 goes on to
                // unlock the item. The price is the one read when the advert was started.
                const int paid = int(std::nearbyint(ShopUtils::Paid(dataId, 1)));
                if (paid < cost) {
                    if (update) update();
                    return;
                }
                AnalyticsEvents::TrackItemBought(AnalyticsOf(*it), Storage::Data().Coins);
                self->UnlockItem(true, {it});
                if (bought) bought();
            });
            return;
        }
        case ContentDataCostType::Currency: {
            // Remote prices are checked where they enter; this guard keeps a purchase from
            // ever paying the player whatever reaches it.
            const int price = r.Cost;
            if (price < 0 || d.Coins < price) return;
            // Tracked before the coins are taken, so the event carries the balance before the
            // purchase.
            AnalyticsEvents::TrackItemBought(AnalyticsOf(*item), d.Coins);
            d.Coins = Counters::Add(d.Coins, -std::int64_t(price));
            Storage::Save();
            // The coin display can also hold the episode's coins (see ShowShop), so the price is
            // taken off the number it shows instead of copying the stored one. With 100 stored and
            // 120 shown, a price of 30 leaves 70 stored and 90 shown.
            if (IUIController* ui = Services::UI())
                if (CoinsUI* coins = ui->Get<CoinsUI>())
                    coins->SetCoins(Counters::Add(coins->Coins(), -std::int64_t(price)));
            UnlockItem(true, {item});
            if (bought) bought();
            return;
        }
        case ContentDataCostType::None:
            UnlockItem(true, {item});
            if (bought) bought();
            return;
        default:
            return;  // in-app purchases are not sold here
    }
}

// Runs a purchase and refreshes the screen for each outcome: Bought for a completed one, the
// advert count for a partial one. Both callbacks test the service reference, since they may run
// later.
void ShopService::OnContentItemBuyButton(const std::string& id) {
    engine::Ref<ShopService> self(this);
    BuyContent(
        id,
        [self, id] {
            if (!self) return;
            if (const ContentData* item = ContentSingleton::GetContentDataById(id)) self->Bought(*item);
        },
        [self, id] {
            if (!self) return;
            if (ContentListUI* list = self->CurrentList()) {
                const int paid = int(std::floor(ShopUtils::GetState(id).Paid));
                list->UpdateItem(id, ContentListUI::Change([paid](const ShopContentListData& d) {
                                     ShopContentListData c = d;
                                     c.Paid = paid;
                                     return c;
                                 }));
                // The selection replayed below draws the buy button from the stored record.
                if (self->_lastSelectedID == id) self->_lastSelectedData.Paid = paid;
            }
            // Also replays the selection, which redraws the buy button with the new count.
            self->UpdateItems();
        });
    // Runs as soon as BuyContent returns. An advert may still be playing then, which is why the
    // callback above refreshes again by itself.
    UpdateItems();
}

// Refreshes what a completed purchase changed: category icons, the item's notification, the list
// cells, and then the haptic and confetti. It expects the item to be unlocked and worn already,
// because it reads the inventory back.
void ShopService::Bought(const ContentData& item) {
    if (item.DataType == ContentDataType::Group) {
        for (const ContentDataId& m : item.Group)
            if (const ContentData* member = ContentSingleton::GetContentDataById(m.Id))
                UpdateCategoryIcon(member->Type);
    } else {
        UpdateCategoryIcon(item.Type);
    }
    StorageData& d = Storage::Data();
    auto& news = d.ContentNotificationsList;
    // An item that has been bought is no longer news; storage is saved only if there was an entry
    // to remove.
    if (auto it = std::find(news.begin(), news.end(), item.Id); it != news.end()) {
        news.erase(it);
        Storage::Save();
    }
    const int money = d.Coins;
    const std::string worn = GetInventoryData(item.Type);
    if (ContentListUI* list = CurrentList()) {
        const std::string boughtId = item.Id;
        list->UpdateItems([money, boughtId, worn](const std::string& id, const ShopContentListData& data) {
            ShopContentListData c = data;
            if (id == boughtId) {
                c.Unlocked = true;
                c.Alert = false;
            }
            // Checked again for each cell, as the purchase may have used up coins: after going
            // from 100 to 70, a cell priced at 80 can no longer be bought.
            c.CanBuy = CanAfford(c.CostType, c.Cost, money);
            c.Worn = id == worn;
            return c;
        });
        list->SelectItem(boughtId);
    }
    if (IFeedbackService* f = Services::Feedback()) f->Haptic(FeedbackHapticTypes::HeavyImpact);
    const std::string& confetti = Configs::Game.Get().ConfettiEffect;
    // Confetti needs a preview on show, since it appears at the preview's position; it is removed
    // after two seconds.
    if (_activeShopRenderObject && _itemObject && !confetti.empty()) {
        engine::Vec3 at = _itemObject->transform().position();
        if (engine::GameObject* fx =
                engine::Instantiate(engine::Template{confetti}, at, engine::Quat(1, 0, 0, 0)))
            engine::Object::Destroy(fx, 2.0f);
    }
}

// A click on a cell wears the item, or each known member if it is a group, and then moves the worn
// mark to match the inventory.
void ShopService::OnContentListClick(const std::string& id) {
    const ContentData* item = ContentSingleton::GetContentDataById(id);
    if (!item) return;
    if (item->DataType == ContentDataType::Group) {
        for (const ContentDataId& m : item->Group)
            if (const ContentData* member = ContentSingleton::GetContentDataById(m.Id)) {
                SetInventory(member->Type, member->Id);
                UpdateCategoryIcon(member->Type);
            }
    } else {
        SetInventory(item->Type, item->Id);
    }
    UpdateCategoryIcon(item->Type);
    if (ContentListUI* list = CurrentList()) {
        const std::string worn = GetInventoryData(item->Type);
        list->UpdateItems([worn](const std::string& cellId, const ShopContentListData& data) {
            ShopContentListData c = data;
            c.Worn = cellId == worn;
            return c;
        });
        list->SelectItem(id);
    }
}

// Redraws one category cell from what is worn now, so it must be called after SetInventory. The
// type's own icon takes precedence over the worn item's.
void ShopService::UpdateCategoryIcon(const std::string& typeId) {
    ShopUI* screen = Screen();
    if (!screen || !screen->CategoryListUI) return;
    const ContentType* type = ContentSingleton::GetContentTypeById(typeId);
    const ContentData* worn = ContentSingleton::GetContentDataById(GetInventoryData(typeId));
    if (type && type->HasIcon) {
        screen->CategoryListUI->UpdateIcon(typeId, type->Icon);
    } else if (worn) {
        screen->CategoryListUI->UpdateIcon(typeId, worn->Icon);
    }
    // Updated whichever icon was chosen, so that the cell's colour follows the worn item.
    if (worn) screen->CategoryListUI->UpdateSwatch(typeId, SwatchOf(*worn));
}

// Recomputes which cells the current coins can pay for, then replays the selection so that the buy
// button agrees with its cell.
void ShopService::UpdateItems() {
    const int money = Storage::Data().Coins;
    bool someCannot = false;
    if (ContentListUI* list = CurrentList()) {
        list->UpdateItems([money](const std::string&, const ShopContentListData& data) {
            ShopContentListData c = data;
            c.CanBuy = CanAfford(c.CostType, c.Cost, money);
            return c;
        });
        // Only the offered cells are shown in an offer: the others do not call for coins.
        for (const auto& [id, cell] : list->Items())
            if (cell && cell->Data.Alert && !cell->Data.CanBuy) someCannot = true;
    }
    // In an offer the get-coins button shows only while at least one offered cell is out of reach;
    // without a list it is hidden. Outside an offer it is left alone.
    if (_isOffer)
        if (ShopUI* screen = Screen(); screen && screen->OfferGetMoneyButton)
            screen->OfferGetMoneyButton->gameObject().SetActive(someCannot);
    SelectLastContent();
}

// Replays the last selection with fresh data. If the list no longer has that cell, the remembered
// record is used.
void ShopService::SelectLastContent() {
    if (!_hasLastSelection) return;
    // The cell's record is the fresh one (coins earned or adverts counted since the selection).
    if (ContentListUI* list = CurrentList())
        if (ShopContentListItemUI* cell = list->Item(_lastSelectedID)) _lastSelectedData = cell->Data;
    // A replay with an unchanged id keeps the preview model, as OnContentListItemSelected rebuilds
    // it only for a new one.
    OnContentListItemSelected(_lastSelectedID, _lastSelectedData);
}

// Reports offered items left without a single advert watched. Only active, locked cells with a
// stored state count; one with Paid at 1 is skipped, and so is one with no stored state.
void ShopService::CheckLossItems() {
    ContentListUI* list = CurrentList();
    if (!list) return;
    for (const auto& [id, cell] : list->Items()) {
        if (!cell || !cell->Active || cell->Data.Unlocked) continue;
        ShopContentDataState state;
        if (!Storage::Data().Shop.TryGetValue(id, state) || state.Paid > 0) continue;
        if (const ContentData* item = ContentSingleton::GetContentDataById(id))
            AnalyticsEvents::TrackItemRewardLoss(AnalyticsOf(*item));
    }
}

// Writes the states directly and saves once at the end, instead of saving for each item.
void ShopService::OnUnlockAllButton() {
    StorageData& d = Storage::Data();
    for (const ContentData& item : ContentSingleton::Data())
        d.Shop.Set(item.Id, ShopContentDataState::Unlock());
    d.ShopTutorialComplete = true;
    Storage::Save();
}

}  // namespace Tavro::Engine
