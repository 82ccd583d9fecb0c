// The unlock card after a gift level, in the whole game on the real scenes: winning a level
// whose event is a gift shows the best advert-priced skin live in the gift render box; a
// press on the advert button with no advert to show leaves the card as it was, "no thanks"
// leaves the skin locked and plays the next level; with only coin-priced skins left the
// card gives one free, unlocked and worn exactly once.
#include <gtest/gtest.h>

#include "src/bonus/GiftRenderBox.h"
#include "src/content/ContentDataCostType.h"
#include "src/content/ContentSingleton.h"
#include "src/content/ShopUtils.h"
#include "src/ui/bonus/UnlockUI.h"
#include "tests/game/PlayedLevel.h"
#include "tests/game/TestSupport.h"

namespace {
using namespace testing_support;
using Tavro::Engine::GiftRenderBox;

// One episode of the first three scenes, with a gift at level 1.
const char* kGiftFirst = R"({"OrderOfLevels": [[0, 1, 2]], "OrderOfEvents": [{"Level": 1, "Type": 2, "Value": ""}]})";

bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

/// Wins level 1 and leaves the victory screen the free way, until the card shows.
UnlockUI* WinIntoTheCard(PlayedLevel& run) {
    run.Steps(60 * 4);
    GameService::Instance->Victory();
    run.Steps(30);
    GameService::Instance->OnNoThanksButton();
    UnlockUI* card = ScreenOf<UnlockUI>();
    for (int i = 0; card && i < 60 * 4 && !card->ActiveSelf(); ++i) run.app->Step();
    return card && card->ActiveSelf() ? card : nullptr;
}

/// The best-rated skin of a cost type that is still locked.
const ContentData* BestLocked(ContentDataCostType cost) {
    const ContentData* best = nullptr;
    for (const ContentData& item : ContentSingleton::Data())
        if (item.CostType == cost && !ShopUtils::IsUnlocked(item.Id) && (!best || item.Rating > best->Rating))
            best = &item;
    return best;
}

int Owned() {
    int n = 0;
    for (const ContentData& item : ContentSingleton::Data()) n += ShopUtils::IsUnlocked(item.Id);
    return n;
}
}  // namespace

TEST(UnlockScreen, AGiftLevelOffersAnAdvertSkinThatNoThanksLeavesLocked) {
    PlayedLevel run("never", "", kGiftFirst);
    WithoutUnlockBoxes();
    LogCapture log;
    const ContentData* offered = BestLocked(ContentDataCostType::Ads);
    ASSERT_NE(offered, nullptr) << "the catalogue has advert-priced skins";
    const int owned = Owned();
    UnlockUI* card = WinIntoTheCard(run);
    ASSERT_NE(card, nullptr) << "the unlock card shows after the gift level";
    EXPECT_EQ(GameService::Instance->UnlockedContentDataId(), offered->Id);
    EXPECT_EQ(card->ItemTextMesh->text(), offered->Name);
    EXPECT_EQ(card->TitleTextMesh->text(), "NEW SKIN!");
    EXPECT_TRUE(Shown(&card->GetItAdsButton->gameObject()));
    EXPECT_TRUE(Shown(&card->CancelButton->gameObject()));
    EXPECT_FALSE(Shown(&card->GetItButton->gameObject()));
    ASSERT_NE(GiftRenderBox::Instance.Get(), nullptr);
    EXPECT_EQ(GiftRenderBox::Instance->Placed(), 1) << "the skin stands in the render box";
    EXPECT_TRUE(Shown(&card->RenderBoxRawImage->gameObject()));

    run.Steps(30);
    run.Tap(PlayedLevel::Centre(card->GetItAdsButton->gameObject()));  // no advert to show: nothing changes
    run.Steps(10);
    EXPECT_TRUE(card->ActiveSelf());
    EXPECT_FALSE(ShopUtils::IsUnlocked(offered->Id));

    run.Tap(PlayedLevel::Centre(card->CancelButton->gameObject()));
    for (int i = 0; i < 60 * 8 && !PlayedLevel::LevelReady(); ++i) run.app->Step();
    ASSERT_TRUE(PlayedLevel::LevelReady()) << "no thanks plays the next level";
    EXPECT_EQ(Storage::Data().Level, 2);
    EXPECT_FALSE(card->ActiveSelf());
    EXPECT_FALSE(ShopUtils::IsUnlocked(offered->Id));
    EXPECT_EQ(Owned(), owned);
    EXPECT_EQ(GiftRenderBox::Instance->Placed(), 0) << "the card's model goes with it";
    EXPECT_EQ(log.Count("Unlock screen: offers"), 1);
    EXPECT_EQ(log.Count("Unlock screen: closed"), 1);
}

TEST(UnlockScreen, WithOnlyCoinSkinsLeftTheCardGivesOneFreeAndWearsIt) {
    PlayedLevel run("never", "", kGiftFirst);
    WithoutUnlockBoxes();
    for (const ContentData& item : ContentSingleton::Data())
        if (item.CostType == ContentDataCostType::Ads) ShopUtils::Unlock(item.Id);
    const ContentData* offered = BestLocked(ContentDataCostType::Currency);
    ASSERT_NE(offered, nullptr);
    const int owned = Owned();
    const int coins = Storage::Data().Coins;
    UnlockUI* card = WinIntoTheCard(run);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->TitleTextMesh->text(), "A GIFT FOR YOU!");
    ASSERT_TRUE(Shown(&card->GetItButton->gameObject()));
    EXPECT_FALSE(Shown(&card->GetItAdsButton->gameObject()));
    EXPECT_FALSE(Shown(&card->CancelButton->gameObject()));

    run.Steps(30);
    run.Tap(PlayedLevel::Centre(card->GetItButton->gameObject()));
    GameService::Instance->OnUnlockGetItButton();  // a second press while the next level loads
    for (int i = 0; i < 60 * 8 && !PlayedLevel::LevelReady(); ++i) run.app->Step();
    ASSERT_TRUE(PlayedLevel::LevelReady());
    EXPECT_TRUE(ShopUtils::IsUnlocked(offered->Id));
    EXPECT_EQ(Owned(), owned + 1) << "one skin, once";
    std::string worn;
    ASSERT_TRUE(Storage::Data().Inventory.TryGetValue(offered->Type, worn));
    EXPECT_EQ(worn, offered->Id) << "the gift is worn";
    EXPECT_GE(Storage::Data().Coins, coins) << "nothing was charged";
    EXPECT_EQ(Storage::Data().Level, 2);
}
