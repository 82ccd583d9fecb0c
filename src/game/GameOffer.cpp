// The content offer after a victory: up to three locked items (at most one paid by adverts,
// the rest by coins) are made available, flagged as news for the shop button, and shown in
// the shop's offer mode; closing the shop hands the turn back to the after-victory chain.
#include <algorithm>
#include <memory>

#include "src/content/ContentDataCostType.h"
#include "src/content/ShopUtils.h"
#include "src/core/Services.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameService.h"

namespace GameManagement {

using Tavro::Storage::Storage;

namespace {
constexpr std::size_t kOfferSize = 3;

/// Takes the shop's best locked item of `costType` into `list`, making it available.
bool TakeLockedItem(Tavro::Engine::IShopService& shop, ContentDataCostType costType, std::vector<std::string>& list) {
    std::string id;
    if (!shop.GetLockedItem(costType, id) || id.empty()) return false;
    // A shop that answers with an id already listed would otherwise fill the offer with it.
    if (std::find(list.begin(), list.end(), id) != list.end()) return false;
    list.push_back(id);
    ShopUtils::SetAvaible(id);
    return true;
}
}  // namespace

bool GameService::ShowContentOffer(const AfterVictoryChain::HandBack& closed) {
    Tavro::Engine::IShopService* shop = Services::Shop();
    if (!shop) return false;
    StorageData& d = Storage::Data();
    d.OfferShownAtLevel.push_back(_level);
    Storage::Save();

    std::vector<std::string> offer;
    TakeLockedItem(*shop, ContentDataCostType::Ads, offer);
    while (offer.size() < kOfferSize && TakeLockedItem(*shop, ContentDataCostType::Currency, offer)) {
    }
    for (const std::string& id : offer)
        if (std::find(d.ContentNotificationsList.begin(), d.ContentNotificationsList.end(), id) ==
            d.ContentNotificationsList.end())
            d.ContentNotificationsList.push_back(id);
    Storage::Save();
    // Nothing left to offer: the chain goes on instead of stopping here.
    if (offer.empty()) return false;

    shop->OfferContentList() = offer;
    Storage::Save();
    if (IUIController* ui = Services::UI()) ui->HideAll();
    if (ISceneService* scenes = Services::Scene()) scenes->UnloadCurrentScene();
    auto token = std::make_shared<engine::EventToken>();
    *token = shop->OnShopClosed().Subscribe([closed, token] {
        if (Tavro::Engine::IShopService* s = Services::Shop()) s->OnShopClosed().Unsubscribe(*token);
        closed();
    });
    shop->OpenShop(true, false);
    return true;
}

}  // namespace GameManagement
