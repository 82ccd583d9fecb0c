// The unlock card after a gift level (a level whose event is a gift): the game service picks
// the skin it offers, remembers it as the offered item, and its buttons decide: an advert
// for an advert-priced skin, a free "get it" when only coin-priced ones are left, "no
// thanks" to leave it. Each way closes the card once and hands the chain its turn back.
#include "src/content/ContentData.h"
#include "src/content/ContentDataCostType.h"
#include "src/content/ShopUtils.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"
#include "src/game/GameService.h"
#include "src/game/analytics/AnalyticsEvents.h"
#include "src/ui/bonus/UnlockUI.h"

namespace GameManagement {

namespace {
std::string Localised(const std::string& id, const std::string& fallback) {
    ILocalisationService* loc = Services::Localisation();
    return loc ? loc->GetLocalizedValue(id, fallback) : fallback;
}

const engine::Color kAdvertTitle{0.89f, 0.43f, 0.31f, 1};  // the advert offers' orange
const engine::Color kGiftTitle{0.36f, 0.72f, 0.36f, 1};    // a free gift's green
}  // namespace

bool GameService::ShowUnlockScreen(AfterVictoryChain::HandBack closed) {
    Tavro::Engine::IShopService* shop = Services::Shop();
    UnlockUI* card = Services::Screen<UnlockUI>();
    if (!shop || !card) return false;
    std::string id;
    bool ads = shop->GetLockedItem(ContentDataCostType::Ads, id);
    if (!ads && !shop->GetLockedItem(ContentDataCostType::Currency, id)) return false;
    ContentData* item = nullptr;
    if (!shop->GetItem(id, item) || !item) return false;
    _unlockedContentDataId = id;
    _unlockScreenClosed = std::move(closed);
    _unlockAdvertPending = false;
    if (IUIController* ui = Services::UI()) ui->HideAll();
    const engine::Template model = item->PreviewPrefab ? item->PreviewPrefab : ShopUtils::GetContentPrefab(id);
    const std::string title = ads ? Localised("unlock_new_skin_title", "NEW SKIN!")
                                  : Localised("unlock_gift_title", "A GIFT FOR YOU!");
    card->Show(title, ads ? kAdvertTitle : kGiftTitle, item->Name, model.path, ads);
    Debug::Log("Unlock screen: offers " + item->Name + (ads ? " for an advert" : " free"));
    return true;
}

void GameService::TakeUnlockedContent() {
    const std::string id = std::move(_unlockedContentDataId);
    _unlockedContentDataId.clear();
    Tavro::Engine::IShopService* shop = Services::Shop();
    ContentData* item = nullptr;
    if (!id.empty() && shop && shop->GetItem(id, item) && item && !ShopUtils::IsUnlocked(id)) {
        AnalyticsEvents::TrackItemUnlocked({item->Name, item->Cost, item->CostType}, item->CostType != ContentDataCostType::Ads);
        shop->UnlockItem(true, {item});
        Debug::Log("Unlock screen: " + item->Name + " unlocked");
    }
    OnCloseUnlockScreen();
}

void GameService::OnUnlockGetItButton() {
    if (_unlockedContentDataId.empty() || _unlockAdvertPending) return;
    TakeUnlockedContent();
}

void GameService::OnUnlockGetItAdsButton() {
    if (_unlockedContentDataId.empty() || _unlockAdvertPending) return;
    IAdsService* ads = Services::Ads();
    if (!ads) return;
    engine::Ref<GameService> self(this);
    const int run = _levelRun;
    _unlockAdvertPending = true;
    const bool shown = ads->ShowRewardedGetItem([self, run](bool watched) {
        if (!self || self->_levelRun != run) return;  // the card went with its level
        self->_unlockAdvertPending = false;
        if (watched) self->TakeUnlockedContent();  // a skipped advert leaves the card as it was
    });
    if (!shown) _unlockAdvertPending = false;
}

void GameService::OnCloseUnlockScreen() {
    if (_unlockAdvertPending) return;  // the advert's answer closes it
    _unlockedContentDataId.clear();
    if (UnlockUI* card = Services::Screen<UnlockUI>()) card->Hide();
    Debug::Log("Unlock screen: closed");
    AfterVictoryChain::HandBack back = std::move(_unlockScreenClosed);
    _unlockScreenClosed = nullptr;
    if (back)
        back();
    else
        OnNextButton();  // shown outside the chain: the next level follows, as it always did
}

}  // namespace GameManagement
