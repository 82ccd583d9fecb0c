// The shop screen's item grid on its own (the real screen template, records made here):
// cells are reused between fills and the extra ones hidden; each cell draws its record
// (coin price, advert counter, lock, news dot, tick); taps select only available cells and
// ask to wear only owned ones; on a landscape screen the preview moves to the left part and
// comes back when the screen turns again.
#include <gtest/gtest.h>

#include "src/ui/shop/ShopUI.h"
#include "tests/game/ui/ScreenWorld.h"

using CT = ContentDataCostType;

namespace {

ShopContentListData Record(const std::string& id, bool available, bool owned, CT costType, int cost,
                           int paid = 0, bool alert = false) {
    ShopContentListData r;
    r.Id = id;
    r.Available = available;
    r.Unlocked = owned;
    r.CostType = costType;
    r.Cost = cost;
    r.Paid = paid;
    r.Alert = alert;
    return r;
}

class ShopLists : public testing_support::ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        LoadScreens({"templates/ui/ShopUI.json"});
        shop = Screen<ShopUI>();
        ASSERT_NE(shop, nullptr);
        shop->SetActive(true);
        list = shop->ShopContentList.Get();
        ASSERT_NE(list, nullptr);
        list->OnClick.Subscribe([this](const std::string& id) { clicked.push_back(id); });
        list->OnSelected.Subscribe(
            [this](const std::string& id, const ShopContentListData&) { selected.push_back(id); });
    }
    void Fill(const std::vector<ShopContentListData>& records) {
        list->Init(records);
        Frames(2);  // filled at the end of the frame
    }
    int Shown() const {
        int n = 0;
        for (const auto& cell : list->Cells())
            if (cell && cell->gameObject().activeSelf()) ++n;
        return n;
    }
    static bool On(const engine::Ref<engine::GameObject>& part) { return part && part->activeSelf(); }

    ShopUI* shop = nullptr;
    ShopContentListUI* list = nullptr;
    std::vector<std::string> clicked, selected;
};

}  // namespace

TEST_F(ShopLists, CellsAreReusedAndTheExtraOnesHidden) {
    Fill({Record("a", true, true, CT::None, 0), Record("b", true, false, CT::Currency, 250),
          Record("c", false, false, CT::Ads, 3)});
    ASSERT_EQ(list->Cells().size(), 3u);
    EXPECT_EQ(Shown(), 3);
    const ShopContentListItemUI* first = list->Cells()[0].Get();
    Fill({Record("z", true, true, CT::None, 0)});
    EXPECT_EQ(list->Cells().size(), 3u);  // no new copies
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(list->Cells()[0].Get(), first);
    ASSERT_EQ(list->Items().size(), 1u);
    EXPECT_EQ(list->Items()[0].first, "z");
}

TEST_F(ShopLists, EachCellDrawsItsRecord) {
    Fill({Record("owned", true, true, CT::Currency, 250), Record("coins", true, false, CT::Currency, 250),
          Record("adverts", true, false, CT::Ads, 3, 1, true),
          Record("locked", false, false, CT::Currency, 900)});
    const ShopContentListItemUI& owned = *list->Item("owned");
    const ShopContentListItemUI& coins = *list->Item("coins");
    const ShopContentListItemUI& adverts = *list->Item("adverts");
    const ShopContentListItemUI& locked = *list->Item("locked");

    EXPECT_TRUE(On(owned.OwnedBlock));
    EXPECT_FALSE(On(owned.CurrencyBlock));  // an owned skin shows no price
    EXPECT_TRUE(On(coins.CurrencyBlock));
    EXPECT_EQ(coins.CurrencyTextMesh->text(), "250");
    EXPECT_FALSE(On(coins.AdsBlock));
    EXPECT_TRUE(On(adverts.AdsBlock));
    EXPECT_EQ(adverts.AdsTextMesh->text(), "1/3");
    EXPECT_TRUE(On(adverts.VIPImage));
    EXPECT_TRUE(On(adverts.AlertBlock));
    EXPECT_FALSE(On(coins.AlertBlock));
    EXPECT_TRUE(On(locked.LockBlock));
    EXPECT_TRUE(On(locked.CurrencyBlock)) << "a locked skin shows what it will cost";
    EXPECT_FALSE(locked.Active);

    // A change to one record redraws its cell.
    list->UpdateItem("adverts", ContentListUI::Change([](const ShopContentListData& d) {
                         ShopContentListData c = d;
                         c.Paid = 2;
                         return c;
                     }));
    EXPECT_EQ(adverts.AdsTextMesh->text(), "2/3");
}

TEST_F(ShopLists, TapsSelectAvailableCellsAndWearOnlyOwnedOnes) {
    Fill({Record("owned", true, true, CT::None, 0), Record("coins", true, false, CT::Currency, 250),
          Record("locked", false, false, CT::Currency, 900)});
    Frames(20);  // the cover of a real load is not here; the layout settles
    Tap(list->Item("locked")->gameObject());
    EXPECT_TRUE(selected.empty());
    Tap(list->Item("coins")->gameObject());
    EXPECT_EQ(selected, std::vector<std::string>{"coins"});
    EXPECT_TRUE(clicked.empty());  // looking at a skin does not wear it
    Tap(list->Item("owned")->gameObject());
    EXPECT_EQ(selected, (std::vector<std::string>{"coins", "owned"}));
    EXPECT_EQ(clicked, std::vector<std::string>{"owned"});
}

TEST_F(ShopLists, TheLayoutTurnsWithTheScreenAndBack) {
    auto* preview =
        shop->RenderBoxRawImage->transform().parent()->gameObject().GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(preview, nullptr);
    const engine::Vec2 portraitMin = preview->anchorMin(), portraitPos = preview->anchoredPosition();
    const engine::Vec2 portraitSize = preview->sizeDelta();
    engine::Screen::SetSize(1280, 720);
    Frames(2);
    EXPECT_NE(preview->anchorMin(), portraitMin);  // moved to the left part
    EXPECT_LT(preview->WorldRect().x + preview->WorldRect().width, 1280 / 2.0f);
    engine::Screen::SetSize(540, 960);
    Frames(2);
    EXPECT_EQ(preview->anchorMin(), portraitMin);
    EXPECT_EQ(preview->anchoredPosition(), portraitPos);
    EXPECT_EQ(preview->sizeDelta(), portraitSize);
}
