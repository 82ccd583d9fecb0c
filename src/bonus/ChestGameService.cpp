// ChestGameService: opening and closing the chest room, the deal, the sausage, the keys
// advert and the screen's state.
#include "src/bonus/ChestGameService.h"

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "src/bonus/BonusRoom.h"
#include "src/bonus/ChestGame.h"
#include "src/content/ContentData.h"
#include "src/content/ContentDataCostType.h"
#include "src/content/ContentSingleton.h"
#include "src/content/ShopUtils.h"
#include "src/core/Debug.h"
#include "src/core/EngineConstants.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/analytics/AnalyticsEvents.h"
#include "src/game/audio/GameSound.h"
#include "src/player/sausage/PlayerController.h"
#include "src/shop/ShopService.h"
#include "src/ui/CoinsUI.h"
#include "src/ui/bonus/ChestGameUI.h"

namespace Tavro::Engine {

using Tavro::Storage::Storage;

void ChestGameService::Awake() {
    Instance = this;
    // Registered under the interface because the room's ChestGame reaches the sausage through
    // Services::ChestGame().
    Services::Register<IChestGameService>(this);
}

void ChestGameService::Start() {
    // BuildRoom wires again, which covers a screen that does not exist yet at this point.
    WireScreen();
    // The room opened on its own (--scene 7, no bootstrap): start a visit right there, after
    // the game's own start, which hides every screen.
    if (BonusRoom::OpenedAlone(EngineConstants::CHEST_GAME_INDEX))
        StartRoutine(BonusRoom::BeginVisitWhenOpenedAlone([this] { BuildRoom(); }));
}

void ChestGameService::OnDestroy() {
    // These listeners hold a plain `this`, so they have to be removed before the service is gone.
    ServicesEvents::OnSceneLoaded.Unsubscribe(_sceneToken);
    if (_room) _room->OnChestOpened.Unsubscribe(_openedToken);
    if (Instance.Get() == this) Instance.Reset(nullptr);
}

ChestGameUI* ChestGameService::Screen() const {
    return Services::Screen<ChestGameUI>();
}

ChestGame* ChestGameService::Room() const {
    return ChestGame::Instance.Get();
}

PlayerController* ChestGameService::Player() const {
    return _player.Get();
}

void ChestGameService::WireScreen() {
    ChestGameUI* screen = Screen();
    // Listeners are added once for each screen object. Wiring the same screen twice would run
    // every handler twice for one press, while a new screen object gets its own listeners.
    if (!screen || _wired.Get() == screen) return;
    _wired = screen;
    if (screen->NoThanksButton) screen->NoThanksButton->onClick().AddListener([this] { Close(); });
    if (screen->ContinueButton) screen->ContinueButton->onClick().AddListener([this] { Close(); });
    if (screen->GetKeysButton) screen->GetKeysButton->onClick().AddListener([this] { OnGetKeysButton(); });
}

void ChestGameService::OpenChestGame(Action OnCloseAction) {
    // Drops the callback of an earlier opener that has not run yet, so one close answers only the
    // latest opener.
    OnChestGameClosed.Unsubscribe(_closeToken);
    _closeToken = OnChestGameClosed.Subscribe([this, done = std::move(OnCloseAction)] {
        OnChestGameClosed.Unsubscribe(_closeToken);
        _closeToken = {};
        if (done) done();
    });
    if (IUIController* ui = Services::UI()) ui->HideAll();
    // The listener is in place before the load begins, so the end of the load cannot be missed. It
    // removes itself when it runs, so scenes loaded later do not build the room again.
    ServicesEvents::OnSceneLoaded.Unsubscribe(_sceneToken);
    _sceneToken = ServicesEvents::OnSceneLoaded.Subscribe(this, [this] {
        ServicesEvents::OnSceneLoaded.Unsubscribe(_sceneToken);
        _sceneToken = {};
        BuildRoom();
    });
    Debug::Log("Chest room: opened with " + std::to_string(Storage::Data().Keys) + " keys");
    if (ISceneService* scenes = Services::Scene())
        StartRoutine(scenes->LoadScene(EngineConstants::CHEST_GAME_INDEX, false, false));
    else
        Debug::LogWarning("Chest room: no scene service to load the room");
}

void ChestGameService::BuildRoom() {
    WireScreen();
    ChestGame* room = Room();
    if (!room) {
        // A room scene without its chests: nothing to open, so the visit ends at once.
        Debug::LogError("Chest room: the loaded scene has no ChestGame; the room closes");
        // Close ignores a visit that is not open, so the flag has to be set first. The opener then
        // still gets its callback and its flow does not hang.
        _open = true;
        Close();
        return;
    }
    _open = true;
    _closing = false;
    _keysRewardTracked = false;
    PlacePlayer();
    // If a room is built again without a Close in between, the old subscription goes first;
    // otherwise one opened chest would be handled twice.
    if (_room) _room->OnChestOpened.Unsubscribe(_openedToken);
    _room = room;
    _openedToken = room->OnChestOpened.Subscribe(this, [this](const ChestData& d) { OnChestOpened(d); });

    // Stays empty when there is no shop. The item chest then carries an empty id, which stands for
    // the coin gift, and the screen shows GiftCoins as the best prize.
    std::string itemId;
    if (IShopService* shop = Services::Shop()) shop->GetLockedItem(ContentDataCostType::Currency, itemId);
    const auto& remote = Configs::Remote.Get().Data;
    const std::vector<ChestData> deal = ChestDeal::Deal(int(room->Chests.size()), remote.ChestCoins, itemId);
    ChestGameUI* screen = Screen();
    // The deal has one entry for each slot of Chests, so `i` is valid in both lists. A slot
    // without a chest is skipped together with its prize.
    for (std::size_t i = 0; i < deal.size(); ++i)
        if (Chest* chest = room->Chests[i].Get()) chest->Setup(deal[i]);
    if (screen) {
        // Choosing the best prize stores nothing: the item is granted only when its chest opens.
        const ContentData* item = itemId.empty() ? nullptr : ShopUtils::GetContentData(itemId);
        if (item)
            screen->SetBestPrize(ShopService::SwatchOf(*item));
        else
            screen->SetBestPrize(remote.GiftCoins);
        screen->ShowHint();
        screen->SetActive(true);
    }
    UpdateUI(true);
    if (CoinsUI* counter = Services::Screen<CoinsUI>()) {
        counter->SetCoins(Storage::Data().Coins);
        counter->SetActive(true);
    }
}

// Looks only at the first skin type of the shop's settings. The worn item wins if it has a prefab,
// then comes the first unlocked item of that type. An empty template means neither was found, and
// PlacePlayer reports it.
engine::Template ChestGameService::RoomSkin() {
    const auto& types = Configs::Shop.Get().PlayerSkinTypes;
    const std::string type = types.empty() ? std::string() : types.front().Id;
    const auto& inventory = Storage::Data().Inventory;
    // ContainsKey is asked first, so a type with no stored choice falls through to the default
    // item.
    if (!type.empty() && inventory.ContainsKey(type))
        if (engine::Template worn = ShopUtils::GetContentPrefab(inventory[type]); !worn.empty()) return worn;
    if (const ContentData* fallback = type.empty() ? nullptr : ContentSingleton::GetFirstUnlockedDataByType(type))
        return fallback->Prefab;
    return {};
}

// Runs when the room is built and again after a gift is collected, so it has to replace a sausage
// that already stands there.
void ChestGameService::PlacePlayer() {
    ChestGame* room = Room();
    engine::Transform* parent = room ? room->PlayerPreviewParent.Get() : nullptr;
    if (!parent) return;
    // The children are gathered first because switching off and destroying them must not disturb
    // the list being walked.
    std::vector<engine::GameObject*> old;
    for (engine::Transform* child : parent->children()) old.push_back(&child->gameObject());
    for (engine::GameObject* g : old) {
        g->SetActive(false);  // off at once, so the two never share a physics step
        engine::Object::Destroy(g);
    }
    // Emptied before the new skin is tried, so after a failure Player() gives null and the eyes
    // and pupils code skips its work.
    _player.Reset(nullptr);
    const engine::Template skin = RoomSkin();
    engine::GameObject* sausage = skin.empty() ? nullptr
                                               : engine::Instantiate(skin, engine::Vec3(0), engine::Quat(1, 0, 0, 0),
                                                                     engine::Vec3(room->PlayerScale), parent);
    PlayerController* player = sausage ? sausage->GetComponent<PlayerController>() : nullptr;
    if (!player) {
        Debug::LogError("Chest room: the skin " + skin.path + " holds no sausage; the room stands empty");
        // A skin without a PlayerController is removed again, so no stray object stays under the
        // parent.
        if (sausage) engine::Object::Destroy(sausage);
        return;
    }
    // A small random tilt makes each landing differ; the whole numbers drawn run from -10 to 9.
    sausage->transform().Rotate({0, 0, float(engine::Random::Range(-10, 10))});
    // Stored before OnPlayerSpawned is raised, so listeners can already use Player().
    _player = player;
    player->InitForShop(room->PlayerLookTarget.Get(), false, false);
    player->SetPupilsSize(25);
    _playerSpawned = true;
    OnPlayerSpawned.Raise();
    GameSound::PlaySound(Configs::Game.Get().Audio_Swipe);
    // Pushes each body part downwards so that the sausage drops into the room at speed.
    for (const auto& part : player->BodyParts())
        if (part) part->SetVelocity({0, -50, 0});
}

// Starts from the present size, so a call during another change goes on from where the pupils are.
// The tween belongs to the service and may outlive the sausage, which PlacePlayer can replace, so
// each step checks the Ref.
void ChestGameService::TweenPupils(float to, float seconds) {
    PlayerController* player = Player();
    if (!player) return;
    engine::Ref<PlayerController> who(player);
    engine::Tween::Value(*this, player->PupilsSize(), to, seconds,
                         [who](float v) {
                             if (who) who->SetPupilsSize(v);
                         },
                         {.unscaled = true});
}

void ChestGameService::OnChestOpened(const ChestData& data) {
    if (PlayerController* player = Player()) {
        player->ChangeEmote(true, false);
        TweenPupils(100, 0.1f);
        // The service comes in as a parameter, not a capture: parameters are copied into the
        // coroutine's frame, while captures live in the temporary lambda object, which is gone
        // before the two seconds are over.
        StartRoutine([](ChestGameService* self) -> engine::Routine {
            co_await engine::RealSeconds(2);
            // Asked for anew after the wait, since the sausage may have been replaced by then, or
            // the room closed, in which case it is null.
            if (PlayerController* p = self->Player()) {
                p->ChangeEmote(false, false);
                self->TweenPupils(25, 0.2f);
            }
        }(this));
    }
    ChestGameUI* screen = Screen();
    if (screen) screen->OnChestOpened();
    if (data.Type == ChestType::Item) {
        if (screen) screen->SetActive(false);
        auto collected = [this] {
            // A gift collected after the room has closed must not bring the screen back.
            if (!_open) return;
            if (ChestGameUI* s = Screen()) s->SetActive(true);
            if (ChestGame* room = Room()) room->OnCollect();
            PlacePlayer();  // a prize worn at once stands in the room
            UpdateUI(false);
        };
        if (IGiftBoxService* box = Services::GiftBox())
            box->ShowGiftBox(data.ItemId, collected);
        else
            collected();
    }
    // TryOpen took the key before the event was raised, so the count shown here is already the
    // reduced one.
    UpdateUI(false);
}

// With closed chests and no keys, the advert block and "no thanks" show; with 2 keys, the keys
// block and "no thanks"; with all chests opened, only the continue button. A missing room counts
// as all opened, so the player can still leave.
void ChestGameService::UpdateUI(bool showGlow) {
    ChestGame* room = Room();
    const bool someClosed = room && !room->AllOpened();
    const int keys = Storage::Data().Keys;
    if (ChestGameUI* screen = Screen()) {
        if (screen->DontHaveKeysBlock) screen->DontHaveKeysBlock->SetActive(someClosed && keys <= 0);
        if (screen->HaveKeysBlock) screen->HaveKeysBlock->SetActive(someClosed && keys > 0);
        if (screen->ContinueButton) screen->ContinueButton->gameObject().SetActive(!someClosed);
        if (screen->NoThanksButton) screen->NoThanksButton->gameObject().SetActive(someClosed);
        screen->SetKeys(keys > 0 ? keys : 0, showGlow);
    }
    // Reported once a visit, the first time the player has closed chests but no keys; BuildRoom
    // clears the flag for the next visit.
    if (someClosed && keys <= 0 && !_keysRewardTracked) {
        _keysRewardTracked = true;
        AnalyticsEvents::TrackKeysRewardShown();
    }
}

void ChestGameService::OnGetKeysButton() {
    if (!_open || _closing || _keysAdvertShowing) return;
    IAdsService* ads = Services::Ads();
    if (!ads) return;
    // Raised before the call because the callback lowers it. If the answer came inside the call,
    // raising it afterwards would leave the button dead.
    _keysAdvertShowing = true;
    const bool shown = ads->ShowRewardedGetKeys([this](bool watched) {
        _keysAdvertShowing = false;
        if (!watched || !_open) return;  // a skipped advert (or a room already left) grants nothing
        StorageData& d = Storage::Data();
        d.Keys += KEYS_FOR_ADVERT;
        Storage::Save();
        // Unlike the coin event of the chests, this one carries the count after the grant: one key
        // held gives 3 and 4.
        AnalyticsEvents::KeyReceived(EARNED_KEYS_BY_REWARD, KEYS_FOR_ADVERT, d.Keys);
        if (ChestGame* room = Room()) room->OnGetKeys();
        GameSound::PlaySound(Configs::Game.Get().Audio_Keys);
        UpdateUI(true);
    });
    if (!shown) _keysAdvertShowing = false;  // none loaded: a later press may try again
}

// _closing turns away a second press while the room unloads, and _open stays true until the scene
// service is free.
void ChestGameService::Close() {
    if (!_open || _closing) return;
    _closing = true;
    if (ChestGameUI* screen = Screen()) screen->SetActive(false);
    if (_room) _room->OnChestOpened.Unsubscribe(_openedToken);
    _openedToken = {};
    // The references are let go before the unload starts, so Player() gives null while the scene
    // is going away.
    _room.Reset(nullptr);
    _player.Reset(nullptr);
    _playerSpawned = false;
    if (ISceneService* scenes = Services::Scene()) scenes->UnloadCurrentScene();
    StartRoutine(BonusRoom::WhenScenesAreFree([this] {
        // Both flags are cleared before the event, so a listener already sees the room as closed
        // and may start its next scene.
        _open = false;
        _closing = false;
        Debug::Log("Chest room: closed with " + std::to_string(Storage::Data().Keys) + " keys");
        OnChestGameClosed.Raise();
    }));
}

}  // namespace Tavro::Engine
