// The shop as a player meets it, in a whole game booted headless on the real scenes: the
// HUD's shop button opens the shop scene with the shipped skins, the worn one selected and
// previewed; a tap buys an offered skin with coins and wears it; the close button goes
// back to the level; the after-level offer lists only the offered items and closes in
// place; adverts pay a skin one by one and the level comes back with the sausage wearing it.
// Each close raises OnShopClosed once.
#include <gtest/gtest.h>

#include "engine/core/FindObjects.h"
#include "engine/render/TubeRenderer.h"
#include "src/content/ContentSingleton.h"
#include "src/content/ShopUtils.h"
#include "src/player/sausage/PlayerController.h"
#include "src/shop/ShopService.h"
#include "src/ui/CoinsUI.h"
#include "src/ui/GameUI.h"
#include "src/ui/ShopButtonUI.h"
#include "src/ui/VictoryUI.h"
#include "src/ui/shop/ShopUI.h"
#include "tests/game/PlayedLevel.h"

using Tavro::Engine::ShopService;
using Tavro::Storage::Storage;
using testing_support::PlayedLevel;
using testing_support::ScreenOf;

namespace {

std::string IdOf(const std::string& name) {
    for (const ContentData& d : ContentSingleton::Data())
        if (d.Name == name) return d.Id;
    ADD_FAILURE() << "no skin named " << name;
    return "";
}

std::string SkinType() {
    return Configs::Shop.Get().PlayerSkinTypes.at(0).Id;
}

struct ShopVisit {
    PlayedLevel game;
    int closed = 0;
    engine::EventToken token;

    explicit ShopVisit(const std::string& ads = "never", const std::string& remote = "") : game(ads, remote) {
        testing_support::WithoutUnlockBoxes();
        token = ShopService::Instance->OnShopClosed().Subscribe([this] { ++closed; });
    }
    ~ShopVisit() {
        if (ShopService::Instance) ShopService::Instance->OnShopClosed().Unsubscribe(token);
    }
    ShopUI* Screen() const { return ScreenOf<ShopUI>(); }
    ContentListUI* List(bool offer) const {
        return offer ? static_cast<ContentListUI*>(Screen()->OfferContentList.Get())
                     : Screen()->ShopContentList.Get();
    }
    /// Steps until the shop scene is in and the item list of the mode is filled.
    void WaitForShop(bool offer) {
        for (int i = 0; i < 600; ++i) {
            game.Steps(1);
            if (Services::Scene()->BuildIndex() == EngineConstants::SHOP_INDEX && Screen()->ActiveSelf() &&
                !List(offer)->Items().empty() && !List(offer)->SelectedId.empty())
                break;
        }
        ASSERT_EQ(Services::Scene()->BuildIndex(), EngineConstants::SHOP_INDEX);
        ASSERT_TRUE(Screen()->ActiveSelf());
        ASSERT_FALSE(List(offer)->Items().empty());
        game.Steps(30);  // the cover fades out
    }
    void Tap(engine::GameObject& g) { game.Tap(PlayedLevel::Centre(g)); }
};

}  // namespace

TEST(ShopScreen, TheHudButtonOpensTheShopAndTheCloseButtonGoesBackToTheLevel) {
    ShopVisit v("never", R"({"ShowShopButtonAfterLevel": 1})");
    const int level = Services::Scene()->BuildIndex();
    ShopButtonUI* hudButton = ScreenOf<GameUI>()->gameObject().GetComponentInChildren<ShopButtonUI>();
    ASSERT_NE(hudButton, nullptr);
    ASSERT_TRUE(hudButton->gameObject().activeInHierarchy());
    v.Tap(hudButton->gameObject());
    v.WaitForShop(false);

    ContentListUI* list = v.List(false);
    EXPECT_EQ(list->Items().size(), ContentSingleton::Data().size());  // every shipped skin has a cell
    EXPECT_EQ(list->Items().front().first, IdOf("Classic"));           // owned first
    EXPECT_EQ(list->SelectedId, IdOf("Classic"));                      // the worn one is selected
    EXPECT_EQ(ShopService::Instance->PreviewId(), IdOf("Classic"));
    ASSERT_NE(ShopService::Instance->PreviewObject(), nullptr);
    EXPECT_NE(ShopService::Instance->PreviewObject()->GetComponent<PlayerController>(), nullptr);
    EXPECT_FALSE(v.Screen()->BuyButton->gameObject().activeSelf());  // nothing to buy on an owned skin
    EXPECT_TRUE(v.Screen()->ShopContentObject->activeSelf());
    EXPECT_FALSE(v.Screen()->OfferContentObject->activeSelf());

    // Tapping the selected skin again keeps its preview sausage.
    engine::GameObject* preview = ShopService::Instance->PreviewObject();
    v.Tap(list->Item(IdOf("Classic"))->gameObject());
    EXPECT_EQ(ShopService::Instance->PreviewObject(), preview);

    // Tapping a skin that is neither owned nor offered does nothing.
    ShopContentListItemUI* locked = list->Item(IdOf("Hot Dog"));
    ASSERT_NE(locked, nullptr);
    v.Tap(locked->gameObject());
    EXPECT_EQ(list->SelectedId, IdOf("Classic"));

    v.Tap(v.Screen()->ShopCloseButton->gameObject());
    EXPECT_EQ(v.closed, 1);
    for (int i = 0; i < 600 && !PlayedLevel::LevelReady(); ++i) v.game.Steps(1);
    EXPECT_EQ(Services::Scene()->BuildIndex(), level);
    EXPECT_TRUE(PlayedLevel::LevelReady());
    v.game.Steps(5);
    EXPECT_FALSE(v.Screen()->ActiveSelf());
    EXPECT_EQ(v.closed, 1);
}

TEST(ShopScreen, AnOfferedSkinIsBoughtWithCoinsAndWornAndTheNewsAreClearedOnClose) {
    ShopVisit v;
    const std::string hotDog = IdOf("Hot Dog"), veggie = IdOf("Veggie");
    StorageData& d = Storage::Data();
    d.Coins = 1000;
    d.ContentNotificationsList = {hotDog, veggie};
    ShopUtils::SetAvaible(hotDog);
    ShopService::Instance->OpenShop(false, true);
    v.WaitForShop(false);
    ContentListUI* list = v.List(false);
    EXPECT_TRUE(list->Item(hotDog)->AlertBlock->activeSelf());

    v.Tap(list->Item(hotDog)->gameObject());
    EXPECT_EQ(list->SelectedId, hotDog);
    EXPECT_EQ(ShopService::Instance->PreviewId(), hotDog);
    EXPECT_FALSE(list->Item(hotDog)->AlertBlock->activeSelf());  // looked at
    ShopContentBuyItemUI* buy = v.Screen()->BuyButton.Get();
    ASSERT_TRUE(buy->gameObject().activeSelf());
    EXPECT_EQ(buy->CurrencyTextMesh->text(), "250");
    EXPECT_TRUE(buy->CurrencyBlock->activeSelf());
    EXPECT_FALSE(buy->AdsBlock->activeSelf());
    EXPECT_EQ(d.Inventory.Count(), 0u);  // selecting a skin to look at it does not wear it

    v.Tap(buy->gameObject());
    EXPECT_TRUE(ShopUtils::IsUnlocked(hotDog));
    EXPECT_EQ(d.Coins, 750);
    EXPECT_EQ(ScreenOf<CoinsUI>()->Coins(), 750);
    std::string worn;
    EXPECT_TRUE(d.Inventory.TryGetValue(SkinType(), worn));
    EXPECT_EQ(worn, hotDog);
    EXPECT_EQ(d.ContentNotificationsList, std::vector<std::string>{veggie});  // the bought one left the news
    EXPECT_FALSE(buy->gameObject().activeSelf());
    EXPECT_TRUE(list->Item(hotDog)->OwnedBlock->activeSelf());
    // The category shows the worn skin's colour.
    const engine::Color hotDogColour = ShopService::SwatchOf(*ContentSingleton::GetContentDataById(hotDog));
    EXPECT_NE(hotDogColour, ShopService::SwatchOf(*ContentSingleton::GetContentDataById(IdOf("Classic"))));
    EXPECT_EQ(v.Screen()->CategoryListUI->Cells().at(0)->SwatchImage->color(), hotDogColour);

    // Tapping an owned skin wears it again.
    v.Tap(list->Item(IdOf("Classic"))->gameObject());
    EXPECT_TRUE(d.Inventory.TryGetValue(SkinType(), worn));
    EXPECT_EQ(worn, IdOf("Classic"));

    v.Tap(v.Screen()->ShopCloseButton->gameObject());
    EXPECT_TRUE(d.ContentNotificationsList.empty());  // closing the shop empties the news
    EXPECT_EQ(v.closed, 1);
}

TEST(ShopScreen, TheOfferListsOnlyTheOfferedSkinsAndClosesInPlace) {
    ShopVisit v;
    const std::string hotDog = IdOf("Hot Dog"), veggie = IdOf("Veggie");
    Storage::Data().Coins = 100;  // too few for the coin skin
    for (const std::string& id : {hotDog, veggie}) ShopUtils::SetAvaible(id);
    ShopService::Instance->OfferContentList() = {hotDog, veggie};
    Services::Scene()->UnloadCurrentScene();  // as the game service does before an offer
    ShopService::Instance->OpenShop(true, false);
    v.WaitForShop(true);

    EXPECT_TRUE(v.Screen()->OfferContentObject->activeSelf());
    EXPECT_FALSE(v.Screen()->ShopContentObject->activeSelf());
    ContentListUI* list = v.List(true);
    std::vector<std::string> shown;
    for (const auto& [id, cell] : list->Items())
        if (cell->gameObject().activeSelf()) shown.push_back(id);
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> offered{hotDog, veggie};
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(shown, offered);
    ShopContentListItemUI* coinCell = list->Item(hotDog);
    ShopContentListItemUI* advertCell = list->Item(veggie);
    EXPECT_TRUE(coinCell->BuyButton->gameObject().activeSelf());
    EXPECT_TRUE(coinCell->BuyButtonInActive->activeSelf());  // 100 coins do not buy it
    EXPECT_EQ(advertCell->AdsTextMesh->text(), "0/2");
    EXPECT_TRUE(advertCell->AdsBlock->activeSelf());
    // One skin cannot be bought: the get-coins button is offered.
    EXPECT_TRUE(v.Screen()->OfferGetMoneyButton->gameObject().activeSelf());
    EXPECT_EQ(ShopService::Instance->GetMoneyButtonUI(),
              v.Screen()->OfferGetMoneyButton->GetComponent<engine::ui::RectTransform>());

    v.Tap(v.Screen()->OfferCloseButton->gameObject());
    EXPECT_EQ(v.closed, 1);
    EXPECT_FALSE(v.Screen()->ActiveSelf());  // hidden at once, no scene is loaded back
    EXPECT_TRUE(ShopService::Instance->OfferContentList().empty());
    v.game.Steps(60);
    EXPECT_EQ(Services::Scene()->BuildIndex(), EngineConstants::SHOP_INDEX);
    EXPECT_EQ(v.closed, 1);
}

TEST(ShopScreen, FromTheVictoryScreenTheShopClosesInPlaceAndTheGameGoesOnToTheNextLevel) {
    ShopVisit v;
    const int level = Services::Scene()->BuildIndex();
    GameManagement::GameService::Instance->Victory();
    v.game.Steps(30);
    ScreenOf<VictoryUI>()->OnShopButton.Raise();
    v.WaitForShop(false);
    v.Tap(v.Screen()->ShopCloseButton->gameObject());
    EXPECT_EQ(v.closed, 1);
    EXPECT_FALSE(v.Screen()->ActiveSelf());
    // The game service waited for the close and loads the next level.
    for (int i = 0; i < 900 && !PlayedLevel::LevelReady(); ++i) v.game.Steps(1);
    EXPECT_TRUE(PlayedLevel::LevelReady());
    EXPECT_EQ(Services::Scene()->BuildIndex(), level + 1);
    EXPECT_EQ(v.closed, 1);
}

TEST(ShopScreen, EachWatchedAdvertCountsOnTheBuyButtonUntilTheSkinIsOwned) {
    ShopVisit v("always");                      // every advert is watched to the end
    v.game.Steps(300);                          // the level-start interstitial ends
    const std::string veggie = IdOf("Veggie");  // two adverts
    ShopUtils::SetAvaible(veggie);
    ShopService::Instance->OpenShop(false, true);
    v.WaitForShop(false);
    ContentListUI* list = v.List(false);
    v.Tap(list->Item(veggie)->gameObject());
    ShopContentBuyItemUI* buy = v.Screen()->BuyButton.Get();
    ASSERT_TRUE(buy->gameObject().activeSelf());
    EXPECT_EQ(buy->AdsTextMesh->text(), "0/2");
    EXPECT_TRUE(buy->AdsBlock->activeSelf());
    EXPECT_FALSE(buy->CurrencyBlock->activeSelf());

    auto watch = [&] {
        v.Tap(buy->gameObject());
        const float paid = ShopUtils::GetState(veggie).Paid;
        for (int i = 0; i < 1200 && ShopUtils::GetState(veggie).Paid == paid; ++i) v.game.Steps(1);
        v.game.Steps(2);
    };
    watch();
    EXPECT_EQ(ShopUtils::GetState(veggie).Paid, 1);
    EXPECT_FALSE(ShopUtils::IsUnlocked(veggie));
    EXPECT_EQ(buy->AdsTextMesh->text(), "1/2");
    EXPECT_EQ(list->Item(veggie)->AdsTextMesh->text(), "1/2");
    // No coins held: an advert price is still paid by watching, so the face stays affordable.
    EXPECT_EQ(Storage::Data().Coins, 0);
    EXPECT_TRUE(buy->ActiveButton->activeSelf());
    EXPECT_FALSE(buy->InActiveButton->activeSelf());
    EXPECT_TRUE(list->Item(veggie)->Data.CanBuy);
    watch();
    EXPECT_TRUE(ShopUtils::IsUnlocked(veggie));
    EXPECT_FALSE(buy->gameObject().activeSelf());
    std::string worn;
    EXPECT_TRUE(Storage::Data().Inventory.TryGetValue(SkinType(), worn));
    EXPECT_EQ(worn, veggie);

    // Back in the level, the sausage wears it.
    v.Tap(v.Screen()->ShopCloseButton->gameObject());
    for (int i = 0; i < 600 && !PlayedLevel::LevelReady(); ++i) v.game.Steps(1);
    ASSERT_TRUE(PlayedLevel::LevelReady());
    v.game.Steps(5);
    ASSERT_TRUE(PlayerController::Instance);
    auto* tube = PlayerController::Instance->gameObject().GetComponentInChildren<engine::TubeRenderer>();
    ASSERT_NE(tube, nullptr);
    EXPECT_EQ(tube->materialPath(), "materials/skins/Veggie.json");
    EXPECT_EQ(engine::FindObjectsOfType<PlayerController>().size(), 1u)
        << "the preview went with the shop scene";
}

TEST(ShopScreen, TheGetCoinsAdvertPaysAndTheBuyButtonTurnsAffordable) {
    ShopVisit v("always");
    v.game.Steps(300);                           // the level-start interstitial ends
    const std::string hotDog = IdOf("Hot Dog");  // 250 coins
    Storage::Data().Coins = 100;
    ShopUtils::SetAvaible(hotDog);
    ShopService::Instance->OpenShop(false, true);
    v.WaitForShop(false);
    v.Tap(v.List(false)->Item(hotDog)->gameObject());
    ShopContentBuyItemUI* buy = v.Screen()->BuyButton.Get();
    ASSERT_TRUE(buy->gameObject().activeSelf());
    EXPECT_TRUE(buy->InActiveButton->activeSelf());
    EXPECT_FALSE(buy->ActiveButton->activeSelf());
    EXPECT_EQ(v.Screen()->ShopGetMoneyButton->CurrencyTextMesh->text(), "+300");

    v.Tap(v.Screen()->ShopGetMoneyButton->gameObject());
    for (int i = 0; i < 1200 && Storage::Data().Coins == 100; ++i) v.game.Steps(1);
    v.game.Steps(2);
    EXPECT_EQ(Storage::Data().Coins, 400);
    EXPECT_TRUE(buy->ActiveButton->activeSelf());
    EXPECT_FALSE(buy->InActiveButton->activeSelf());
    EXPECT_FALSE(ShopUtils::IsUnlocked(hotDog));  // more coins buy nothing by themselves
}
