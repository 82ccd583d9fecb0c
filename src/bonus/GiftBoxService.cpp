// GiftBoxService: item and coin gifts, their display and the one-shot collect handlers.
#include "src/bonus/GiftBoxService.h"

#include "src/bonus/GiftRenderBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/ui/Canvas.h"
#include "src/content/ContentData.h"
#include "src/content/ShopUtils.h"
#include "src/core/Counters.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/analytics/AnalyticsEvents.h"
#include "src/player/sausage/PlayerController.h"
#include "src/shop/ShopService.h"
#include "src/ui/CoinsUI.h"
#include "src/ui/bonus/GiftBoxUI.h"

namespace Tavro::Engine {

using Tavro::Storage::Storage;

void GiftBoxService::Awake() {
    Instance = this;
    Services::Register<IGiftBoxService>(this);
}

void GiftBoxService::Start() {
    HookScreen();
}

void GiftBoxService::OnDestroy() {
    if (_hookedScreen) _hookedScreen->OnCollect.Unsubscribe(_screenToken);
    if (Instance.Get() == this) Instance.Reset(nullptr);
}

GiftBoxUI* GiftBoxService::Screen() const {
    return Services::Screen<GiftBoxUI>();
}

void GiftBoxService::HookScreen() {
    GiftBoxUI* screen = Screen();
    if (!screen || _hookedScreen.Get() == screen) return;
    _hookedScreen = screen;
    // The service listens first, so other listeners of the screen see the gift already granted.
    _screenToken = screen->OnCollect.Subscribe([this](bool useNow) { OnCollectButton(useNow); });
}

void GiftBoxService::ShowGiftBox(const std::string& itemID, Action OnCollectAction) {
    ContentData* item = nullptr;
    IShopService* shop = Services::Shop();
    if (itemID.empty() || !shop || !shop->GetItem(itemID, item) || !item || ShopUtils::IsUnlocked(itemID)) {
        Debug::Log("GiftBox: no skin to give (\"" + itemID + "\"), coins instead");
        ShowGiftBox(Configs::Remote.Get().Data.GiftCoins, std::move(OnCollectAction));
        return;
    }
    OnCollect.Unsubscribe(_handler);
    _handler = OnCollect.Subscribe([this, item, done = std::move(OnCollectAction)](bool useNow) {
        OnCollect.Unsubscribe(_handler);
        _handler = {};
        AnalyticsEvents::TrackItemUnlocked({item->Name, item->Cost, item->CostType}, true);
        if (IShopService* s = Services::Shop()) s->UnlockItem(useNow, {item});
        if (done) done();
    });
    _shownCoins = 0;
    if (GiftBoxUI* screen = Screen(); screen && screen->SkinSwatch)
        screen->SkinSwatch->SetColor(ShopService::SwatchOf(*item));
    engine::Template prefab = item->PreviewPrefab ? item->PreviewPrefab : ShopUtils::GetContentPrefab(itemID);
    // Only the gift render box shows a live model, far from every room; without it a model
    // would be left standing in the room as a second sausage, so the swatch stands in.
    engine::GameObject* model = prefab && Services::GiftRenderBox() ? engine::Instantiate(prefab) : nullptr;
    Display(model, true);
}

void GiftBoxService::ShowGiftBox(int coins, Action OnCollectAction) {
    OnCollect.Unsubscribe(_handler);
    _handler = OnCollect.Subscribe([this, coins, done = std::move(OnCollectAction)](bool) {
        OnCollect.Unsubscribe(_handler);
        _handler = {};
        StorageData& d = Storage::Data();
        AnalyticsEvents::CoinsRecieved(AnalyticsEvents::EARNED_COINS_BY_GIFTBOX, coins, d.Coins);
        d.Coins = Counters::Add(d.Coins, coins);
        Storage::Save();
        IUIController* ui = Services::UI();
        if (CoinsUI* counter = Services::Screen<CoinsUI>()) {
            // The screen's centre in canvas units (the canvas is the screen over its scale factor).
            const engine::Vec2 centre = ui->Canvas() ? ui->Canvas()->size() * 0.5f : engine::Vec2(0);
            counter->SpawnCoins(centre, coins, SpawnCoinsData(1, 5, 50, 250, 0.4f, 1, true));
        }
        if (done) done();
    });
    _shownCoins = coins;
    if (GiftBoxUI* screen = Screen(); screen && screen->CoinsText)
        screen->CoinsText->SetText(std::to_string(coins));
    Display(nullptr, false);
}

void GiftBoxService::Display(engine::GameObject* prize, bool isItem) {
    HookScreen();
    GiftRenderBox* box = GiftRenderBox::Instance.Get();
    if (box) {
        box->Clear();
        if (prize) {
            box->Setup(prize);
            if (auto* player = prize->GetComponent<PlayerController>()) player->InitForShop(box->LookPoint(), true, true);
        }
        box->SetActive(true);
    }
    _showing = true;
    _buttonsShown = false;
    if (GiftBoxUI* screen = Screen()) {
        // The live model needs the gift render box; without it the skin shows as its swatch.
        const bool rendered = isItem && box && prize;
        if (screen->RenderBoxRawImage) {
            if (rendered) screen->RenderBoxRawImage->SetTexture(box->SharedTexture());
            screen->RenderBoxRawImage->gameObject().SetActive(rendered);
        }
        if (screen->SkinSwatch) screen->SkinSwatch->gameObject().SetActive(isItem && !rendered);
        if (screen->PresentIcon) screen->PresentIcon->SetActive(!rendered);
        screen->SetActive(true);
        // The coin label (the sum and its coin) shows only for a coin gift.
        if (screen->CoinsText)
            if (engine::Transform* label = screen->CoinsText->transform().parent())
                label->gameObject().SetActive(!isItem);
        if (screen->ItemBlock) screen->ItemBlock->SetActive(false);
        if (screen->CoinsBlock) screen->CoinsBlock->SetActive(false);
    }
    if (CoinsUI* counter = Services::Screen<CoinsUI>()) counter->SetActive(true);
    // With the render box its present pops open with particles, sound and haptic (PresentBox).
    if (!box) {
        if (IAudioService* audio = Services::Audio()) audio->PlayFX(Configs::Game.Get().Audio_Gift);
        if (IFeedbackService* feedback = Services::Feedback()) feedback->Haptic(FeedbackHapticTypes::HeavyImpact);
    }
    StopRoutine(_buttons);
    _buttons = StartRoutine(ShowButtonsLater(isItem));
}

engine::Routine GiftBoxService::ShowButtonsLater(bool isItem) {
    co_await engine::RealSeconds(_buttonsDelay);
    _buttonsShown = true;
    if (GiftBoxUI* screen = Screen()) {
        if (isItem && screen->ItemBlock) screen->ItemBlock->SetActive(true);
        if (!isItem && screen->CoinsBlock) screen->CoinsBlock->SetActive(true);
    }
}

void GiftBoxService::OnCollectButton(bool useNow) {
    // The buttons are hidden during the pause; a press that slips through then is ignored.
    if (!_showing || !_buttonsShown) return;
    _showing = false;
    _buttonsShown = false;
    if (GiftBoxUI* screen = Screen()) screen->SetActive(false);
    if (IGiftRenderBox* box = Services::GiftRenderBox()) {
        box->Clear();  // the prize's model goes with the screen: no sausage is left behind
        box->SetActive(false);
    }
    OnCollect.Raise(useNow);
}

}  // namespace Tavro::Engine

void Tavro::Engine::GiftBoxService::fields(engine::Fields& f) { f("_buttonsDelay", _buttonsDelay); }
