// ShopService: lifecycle, opening the shop scene, building the screen, the selection and
// its preview sausage, and closing back to where the shop was opened from.
#include "src/shop/ShopService.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "src/content/ContentSingleton.h"
#include "src/content/ShopUtils.h"
#include "src/core/Debug.h"
#include "src/core/EngineConstants.h"
#include "src/core/Counters.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/analytics/AnalyticsEvents.h"
#include "src/game/audio/GameSound.h"
#include "src/player/sausage/PlayerController.h"
#include "src/ui/CoinsUI.h"
#include "src/ui/GameUI.h"
#include "src/ui/TitleUI.h"
#include "src/ui/VictoryUI.h"
#include "src/ui/shop/ShopRenderBox.h"
#include "src/ui/shop/ShopUI.h"

namespace Tavro::Engine {

using Tavro::Storage::Storage;

// Registers the service before Start wires up the screens, and begins with no offered items.
void ShopService::Awake() {
    Instance = this;
    Services::Register<IShopService>(this);
    _offerContentList.clear();
}

void ShopService::Start() {
    Init();
    // The shop scene opened on its own (--scene 6, no bootstrap): show the shop right there.
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    // Both conditions matter: with a boot service the shop waits to be opened by a button, and in
    // another scene there is nothing to show.
    if (!Services::Boot() && active && active->buildIndex == EngineConstants::SHOP_INDEX) {
        // After the game's own start, which hides every screen.
        StartRoutine([](ShopService* self) -> engine::Routine {
            co_await engine::NextFrame();  // the game service starts a frame late
            co_await engine::NextFrame();
            // PrepareScreen picks and subscribes the list that ShowShop then fills, so it has to
            // come first. The -1 means there is no scene to go back to, so closing only hides the
            // screen.
            self->PrepareScreen(false);
            self->_lastSceneIndex = -1;
            self->ShowShop();
        }(this));
    }
}

void ShopService::OnDisable() {
    ResetNotifications();
}

ShopUI* ShopService::Screen() const {
    return Services::Screen<ShopUI>();
}

ContentListUI* ShopService::CurrentList() const {
    return _currentContentList.Get();
}

// The get-coins button of whichever layout is in use, offer or shop; null without a screen or
// button.
engine::ui::RectTransform* ShopService::GetMoneyButtonUI() const {
    ShopUI* screen = Screen();
    if (!screen) return nullptr;
    ShopGetMoneyUI* button = (_isOffer ? screen->OfferGetMoneyButton : screen->ShopGetMoneyButton).Get();
    return button ? button->GetComponent<engine::ui::RectTransform>() : nullptr;
}

// Connects the screens' buttons and the category list to this service, once, from Start. The
// content list's selection events are not connected here, because which list is used depends on
// how the shop is opened; see SubscribeList.
void ShopService::Init() {
    IUIController* ui = Services::UI();
    if (!ui) return;
    if (ShopUI* screen = Screen()) {
        for (auto* close : {screen->ShopCloseButton.Get(), screen->OfferCloseButton.Get()})
            if (close)
                close->onClick().AddListener([self = engine::Ref<ShopService>(this)] {
                    if (self) self->OnShopCloseButton();
                });
        if (screen->CategoryListUI) {
            screen->CategoryListUI->OnInit.Subscribe(this, &ShopService::OnCategoryListInit);
            screen->CategoryListUI->OnClick.Subscribe(this, &ShopService::OnCategoryClicked);
        }
        // Only the offer's list buys from its cells; in the plain shop the purchase goes through
        // the button DrawBuyButton sets up.
        if (screen->OfferContentList)
            screen->OfferContentList->OnItemBuyButton.Subscribe(this, &ShopService::OnContentItemBuyButton);
    }
    engine::Ref<ShopService> self(this);
    if (GameUI* hud = ui->Get<GameUI>())
        hud->OnShopButton.Subscribe(this, [self] {
            if (self) self->OpenShop(false, true);
        });
    if (TitleUI* title = ui->Get<TitleUI>())
        title->OnShopButton.Subscribe(this, [self] {
            if (self) self->OpenShop(false, true);
        });
    // Opened from the victory screen the shop does not note a scene to return to, so closing it
    // loads nothing.
    if (VictoryUI* victory = ui->Get<VictoryUI>())
        victory->OnShopButton.Subscribe(this, [self] {
            if (self) self->OpenShop(false, false);
        });
}

// Connects the current list's events. Older subscriptions are dropped first, so calling it twice
// does not handle an event twice.
void ShopService::SubscribeList() {
    UnsubscribeList();
    ContentListUI* list = CurrentList();
    if (!list) return;
    // The order of these three tokens is a contract with UnsubscribeList, which finds them by
    // position: init, selected, click.
    _listTokens.push_back(list->OnInit.Subscribe(this, [this] { OnContentListInit(); }));
    _listTokens.push_back(
        list->OnSelected.Subscribe(this, [this](const std::string& id, const ShopContentListData& data) {
            OnContentListItemSelected(id, data);
        }));
    _listTokens.push_back(
        list->OnClick.Subscribe(this, [this](const std::string& id) { OnContentListClick(id); }));
}

// Must run while _currentContentList still points to the list the tokens came from; after a switch
// they would be handed to the wrong list.
void ShopService::UnsubscribeList() {
    if (ContentListUI* list = CurrentList()) {
        if (_listTokens.size() == 3) {
            list->OnInit.Unsubscribe(_listTokens[0]);
            list->OnSelected.Unsubscribe(_listTokens[1]);
            list->OnClick.Unsubscribe(_listTokens[2]);
        }
        if (_firstListToken) list->OnInit.Unsubscribe(_firstListToken);
    }
    _listTokens.clear();
    _firstListToken = {};
}

// Chooses between the offer and the shop layout and makes its list the current one. The old list
// is released before the switch and the new one subscribed after it.
void ShopService::PrepareScreen(bool isOffer) {
    ShopUI* screen = Screen();
    UnsubscribeList();
    _isOffer = isOffer;
    if (screen) {
        if (screen->OfferContentObject) screen->OfferContentObject->SetActive(isOffer);
        if (screen->ShopContentObject) screen->ShopContentObject->SetActive(!isOffer);
        _currentContentList = isOffer ? engine::Ref<ContentListUI>(screen->OfferContentList.Get())
                                      : engine::Ref<ContentListUI>(screen->ShopContentList.Get());
        ShopGetMoneyUI* money = (isOffer ? screen->OfferGetMoneyButton : screen->ShopGetMoneyButton).Get();
        if (money) money->SetCurrency(Configs::Game.Get().AddCoinsRewardAmount);
    }
    SubscribeList();
}

// Opens the shop in steps: the screen is prepared, a handler is set to wait for the scene, and
// then the load starts. ShowShop runs when the scene has loaded. `_opening` covers the time until
// then, `_open` the time after.
void ShopService::OpenShop(bool isOffer, bool loadLastScene) {
    // A second press while the shop loads (or is open) would load it over itself.
    if (_opening || _open) {
        Debug::LogWarning("Shop: already open");
        return;
    }
    _opening = true;
    PrepareScreen(isOffer);
    ISceneService* scenes = Services::Scene();
    // Remembered before the shop scene replaces the current one; -1 when no return is wanted or
    // there is no scene service.
    _lastSceneIndex = loadLastScene && scenes ? scenes->BuildIndex() : -1;
    // An earlier close may still be waiting for its scene. Left in place, its handler would hide
    // the shop as soon as the shop scene loads.
    ServicesEvents::OnSceneLoaded.Unsubscribe(_sceneLoadedToken);
    _sceneLoadedToken = ServicesEvents::OnSceneLoaded.Subscribe(this, [this] {
        // Removes itself on the first call, so later scene loads do not show the shop again.
        ServicesEvents::OnSceneLoaded.Unsubscribe(_sceneLoadedToken);
        _sceneLoadedToken = {};
        ShowShop();
    });
    StorageData& d = Storage::Data();
    // The stored flag limits this event to the first opening ever, across sessions.
    if (!d.ShopHasOpened) {
        d.ShopHasOpened = true;
        Storage::Save();
        AnalyticsEvents::CustomEvent(AnalyticsEvents::SHOP_OPENED);
    }
    StartRoutine(LoadShopScene());
}

engine::Routine ShopService::LoadShopScene() {
    ISceneService* scenes = Services::Scene();
    if (!scenes) {
        // Without a scene service nothing will load, so the flag is dropped to let a later press
        // try again.
        _opening = false;
        co_return;
    }
    // The offer unloads the level just before opening: wait until the scene service is free,
    // as it turns a second request down while one runs.
    co_await engine::Until([] {
        return !Services::Scene() || !Services::Scene()->IsBusy();
    });
    // Looked up again because the service may have gone during the wait.
    if (ISceneService* s = Services::Scene())
        co_await s->LoadScene(EngineConstants::SHOP_INDEX, false, false);
}

// Resets the selection state, shows the screen and starts filling it. The lists fill in a chain:
// InitShop fills the categories, OnCategoryListInit picks one, ShowCategory fills the item list,
// and OnContentListInit selects the worn item, which draws the preview.
void ShopService::ShowShop() {
    _opening = false;
    _open = true;
    _lastIsPersonalization = false;
    // Cleared so that the first selection builds a preview even if it is the same item as last
    // time.
    _lastSelectedId.clear();
    _hasLastSelection = false;
    ShopUI* screen = Screen();
    if (IShopRenderBox* box = Services::ShopRenderBox()) {
        box->Clear();
        box->SetActive(true);
        if (screen && screen->RenderBoxRawImage) screen->RenderBoxRawImage->SetTexture(box->SharedTexture());
    }
    // Hidden until a selection decides, in DrawBuyButton, whether there is something to buy.
    if (screen && screen->BuyButton) screen->BuyButton->gameObject().SetActive(false);
    if (IUIController* ui = Services::UI()) {
        // Hides every screen, so it has to come before the shop and the coins are made active.
        ui->HideAll();
        if (screen) {
            if (screen->CategoryListUI) screen->CategoryListUI->ForceClear();
            if (ContentListUI* list = CurrentList()) list->ForceClear();
            screen->SetActive(true);
        }
        if (CoinsUI* coins = ui->Get<CoinsUI>()) {
            coins->SetActive(true);
            // Shows the stored coins and the episode's together: 100 and 20 read as 120.
            coins->SetCoins(Counters::Add(Storage::Data().Coins, Storage::Data().EpisodeCoins));
        }
    }
    // Subscribed before InitShop, which starts the chain that fills the list; a later subscription
    // could miss the first fill.
    if (ContentListUI* list = CurrentList())
        _firstListToken = list->OnInit.Subscribe(this, [this] { OnFirstListShown(); });
    InitShop();
}

// The records are kept because OnCategoryListInit falls back to the first of them. No availability
// function is passed, so each category can be opened.
void ShopService::InitShop() {
    const auto& types = Configs::Shop.Get().PlayerSkinTypes;
    _shopCategories = GetShopCategories(types, nullptr);
    if (ShopUI* screen = Screen(); screen && screen->CategoryListUI)
        screen->CategoryListUI->Init(_shopCategories, "");
}

// Runs for the first fill after an opening and then unsubscribes, so changing category does not
// report the rewards as shown again.
void ShopService::OnFirstListShown() {
    if (ContentListUI* list = CurrentList()) {
        list->OnInit.Unsubscribe(_firstListToken);
        _firstListToken = {};
        AnalyticsEvents::TrackCoinsRewardShown();
        // One active, locked advert item is enough; the event is sent once, however many there
        // are.
        bool adsItem = false;
        for (const auto& [id, cell] : list->Items())
            if (cell && cell->Active && !cell->Data.Unlocked &&
                cell->Data.CostType == ContentDataCostType::Ads)
                adsItem = true;
        if (adsItem) AnalyticsEvents::TrackItemRewardShown();
    }
}

// Keeps the category already selected, or takes the first one if there is none.
void ShopService::OnCategoryListInit() {
    ShopUI* screen = Screen();
    if (!screen || !screen->CategoryListUI) return;
    std::string id = screen->CategoryListUI->SelectedId;
    if (id.empty() && !_shopCategories.empty()) id = _shopCategories.front().Id;
    screen->CategoryListUI->SelectItem(id);
    // Items are shown only if the list accepted the selection.
    if (screen->CategoryListUI->SelectedId == id) ShowCategory(id);
}

void ShopService::OnCategoryClicked(const std::string&) {
    if (ShopUI* screen = Screen(); screen && screen->CategoryListUI)
        ShowCategory(screen->CategoryListUI->SelectedId);
}

// Builds the records anew on each visit, so coins, ownership and worn marks are current.
void ShopService::ShowCategory(const std::string& typeId) {
    _shopContent = GetShopContent(typeId);
    if (ContentListUI* list = CurrentList()) list->Init(_shopContent);
}

// Selects the worn item once the list is filled. With nothing worn, no cell is selected and the
// buy button stays as it was.
void ShopService::OnContentListInit() {
    ShopUI* screen = Screen();
    ContentListUI* list = CurrentList();
    if (!screen || !screen->CategoryListUI || !list) return;
    const std::string worn = GetInventoryData(screen->CategoryListUI->SelectedId);
    if (!worn.empty()) list->SelectItem(worn);
}

// Handles a real selection and also the replays from SelectLastContent. It records the selection
// first, then either sets up an empty container for a personalisation type or updates the preview,
// alert and buy button for a skin.
void ShopService::OnContentListItemSelected(const std::string& id, const ShopContentListData& data) {
    _lastSelectedID = id;
    _lastSelectedData = data;
    _hasLastSelection = true;
    ShopUI* screen = Screen();
    const std::string typeId = screen && screen->CategoryListUI ? screen->CategoryListUI->SelectedId : "";
    if (IsPersonalization(typeId)) {
        Debug::Log("Shop: is personalisation");
        // Only the first personalisation selection in a row replaces the container; the following
        // ones keep it.
        if (!_lastIsPersonalization) {
            if (IShopRenderBox* box = Services::ShopRenderBox()) {
                engine::GameObject* previous = _itemObject.Get();
                box->Clear();
                if (box->Point()) {
                    engine::GameObject* container = engine::GameObject::Create("Content Container");
                    container->transform().SetPosition(box->Point()->position());
                    if (previous) previous->transform().SetLocalPosition({0, 0, 0});
                    _activeShopRenderObject = container;
                    box->SetObject(container);
                }
            }
        }
        _lastIsPersonalization = true;
    } else {
        Debug::Log("Shop: is not personalisation");
        if (IsPlayerSkin(typeId)) {
            // UpdateItems replays the selection after each refresh; without this test the model
            // would be built again, with its sound, each time.
            if (id != _lastSelectedId) ShowPreview(id);
            // Looking at an item takes the alert off its cell, while the stored list is cleared on
            // closing. In an offer the alert stays, because UpdateItems uses it to tell which
            // cells are offered.
            if (!_isOffer)
                if (ContentListUI* list = CurrentList(); list && data.Alert)
                    list->UpdateItem(id, ContentListUI::Change([](const ShopContentListData& d) {
                                         ShopContentListData c = d;
                                         c.Alert = false;
                                         return c;
                                     }));
            DrawBuyButton(id, data);
        }
        _lastIsPersonalization = false;
    }
    if (IFeedbackService* f = Services::Feedback()) f->Haptic(FeedbackHapticTypes::LightImpact);
}

// Puts a fresh model of the item into the render box. The id is noted before the early returns, so
// an item without a prefab is not tried again on each replay.
void ShopService::ShowPreview(const std::string& id) {
    _lastSelectedId = id;
    IShopRenderBox* box = Services::ShopRenderBox();
    if (!box) return;
    box->Clear();
    // Dropped along with the box's content, so that Bought and the bounce do not act on an old
    // model if no new one is made.
    _itemObject = nullptr;
    _activeShopRenderObject = nullptr;
    const engine::Template prefab = ShopUtils::GetContentPrefab(id);
    if (!prefab || !box->Point()) return;
    Debug::Log("Shop: preview " + prefab.path);
    engine::GameObject* container = engine::GameObject::Create("Content Container");
    container->transform().SetPosition(box->Point()->position());
    _activeShopRenderObject = container;
    engine::GameObject* sausage = engine::Instantiate(prefab, box->Point()->position(),
                                                      engine::Quat(1, 0, 0, 0), &container->transform());
    if (sausage) {
        _itemObject = sausage;
        // A small random turn, up to about 10 degrees either way, so the model does not always
        // land alike.
        sausage->transform().Rotate({0, 0, float(engine::Random::Range(-10, 10))});
        if (auto* player = sausage->GetComponent<PlayerController>()) {
            player->InitForShop(box->SausageLookAtPointTransform(), true, true);
            GameSound::PlaySound(Configs::Game.Get().Audio_Swipe);
            // A downward speed on each body part makes the sausage drop into view.
            for (const auto& part : player->BodyParts())
                if (part) part->SetVelocity({0, -50, 0});
        }
    }
    box->SetObject(container);
}

// Draws the buy button for the selected item and ties it to that item's id. An owned or
// unavailable item hides the button altogether; one that is only too dear shows the inactive look.
void ShopService::DrawBuyButton(const std::string& id, const ShopContentListData& data) {
    ShopUI* screen = Screen();
    ShopContentBuyItemUI* buy = screen ? screen->BuyButton.Get() : nullptr;
    if (!buy) return;
    if (!data.Available || data.Unlocked) {
        buy->gameObject().SetActive(false);
        return;
    }
    buy->gameObject().SetActive(true);
    if (buy->ActiveButton) buy->ActiveButton->SetActive(data.CanBuy);
    if (buy->InActiveButton) buy->InActiveButton->SetActive(!data.CanBuy);
    if (buy->CurrencyTextMesh) buy->CurrencyTextMesh->SetText(std::to_string(data.Cost));
    if (buy->CurrencyBlock) buy->CurrencyBlock->SetActive(data.CostType == ContentDataCostType::Currency);
    // Progress in adverts: one watched of three reads "1/3".
    if (buy->AdsTextMesh)
        buy->AdsTextMesh->SetText(std::to_string(data.Paid) + "/" + std::to_string(data.Cost));
    if (buy->AdsBlock) buy->AdsBlock->SetActive(data.CostType == ContentDataCostType::Ads);
    if (buy->Button) {
        // The button is shared by the items and redrawn often. Without removing the old listeners,
        // one press would also buy for the ids of earlier draws.
        buy->Button->onClick().RemoveAllListeners();
        engine::Ref<ShopService> self(this);
        buy->Button->onClick().AddListener([self, id] {
            if (self) self->OnContentItemBuyButton(id);
        });
    }
}

// Closing the plain shop counts as having seen the news, so the stored list is emptied. An offer,
// or a shop that is not open, leaves storage alone and drops only the offered items.
void ShopService::ResetNotifications() {
    if (!_isOffer && _open) {
        Storage::Data().ContentNotificationsList.clear();
        Storage::Save();
    }
    _offerContentList.clear();
}

// Closes the shop in a fixed order. CheckLossItems needs the cells, so it runs before anything is
// cleared, and ResetNotifications needs `_open` still true, so the flag falls after it.
void ShopService::OnShopCloseButton() {
    if (!_open) return;
    if (_isOffer) CheckLossItems();
    UnsubscribeList();
    if (_lastSceneIndex == -1) {
        HideShopUI();
    } else {
        ServicesEvents::OnSceneLoaded.Unsubscribe(_sceneLoadedToken);
        // The screen stays up until the old scene has loaded, and is hidden only then. The handler
        // is set before the load starts, so the event cannot be missed.
        _sceneLoadedToken = ServicesEvents::OnSceneLoaded.Subscribe(this, [this] {
            ServicesEvents::OnSceneLoaded.Unsubscribe(_sceneLoadedToken);
            _sceneLoadedToken = {};
            HideShopUI();
        });
        if (ISceneService* scenes = Services::Scene())
            StartRoutine(scenes->LoadScene(_lastSceneIndex, true, false));
    }
    if (IShopRenderBox* box = Services::ShopRenderBox()) {
        box->Clear();
        box->SetActive(false);
    }
    _itemObject = nullptr;
    _activeShopRenderObject = nullptr;
    ResetNotifications();
    _open = false;
    _hasLastSelection = false;
    // Raised last, with `_open` already false, so a listener that opens the shop again is not
    // turned away.
    _onShopClosed.Raise();
}

// Stops a running bounce first, so that two routines do not set the same scale in turn.
void ShopService::BounceItemObject() {
    StopRoutine(_bounce);
    _bounce = StartRoutine(BounceAnimation());
}

// Scales the preview along the configured curve and back to where it began. It holds its own
// reference, so a change of preview does not redirect it to the new model.
engine::Routine ShopService::BounceAnimation() {
    engine::Ref<engine::GameObject> item = _itemObject;
    if (!item) co_return;
    const engine::Vec3 start = item->transform().localScale();
    const ShopConfig& config = Configs::Shop.Get();
    // A time of zero or less becomes one second, which also keeps the division below valid.
    const float length = config.ShopBounceAnimationTimeInS > 0 ? config.ShopBounceAnimationTimeInS : 1;
    for (float t = 0; t < 1;) {
        co_await engine::NextFrame();
        // The model may have been destroyed during the frame just waited for.
        if (!item) co_return;
        // Progress runs from 0 to 1: with a length of 0.5 s and frames of 0.1 s it grows by 0.2 a
        // frame. The last step can overshoot, hence the clamp.
        t += engine::Time::deltaTime() / length;
        item->transform().SetLocalScale(start *
                                        config.ShopBounceAnimationCurve.Evaluate(std::clamp(t, 0.0f, 1.0f)));
    }
    // Restores the exact scale, whatever value the curve ends on.
    item->transform().SetLocalScale(start);
}

// Empties both lists before hiding the screen, so no old cells are left for the next opening.
void ShopService::HideShopUI() {
    ShopUI* screen = Screen();
    if (!screen) return;
    if (screen->CategoryListUI) screen->CategoryListUI->ForceClear();
    if (ContentListUI* list = CurrentList()) list->ForceClear();
    screen->SetActive(false);
}

}  // namespace Tavro::Engine
