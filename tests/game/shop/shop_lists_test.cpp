// The shop screen's item grid on its own (the real screen template, records made here):
// cells are reused between fills and the extra ones hidden; each cell draws its record
// (coin price, advert counter, lock, news dot, tick); taps select only available cells and
// ask to wear only owned ones; on a landscape screen the preview moves to the left part and
// comes back when the screen turns again; the grid scrolls up and down over any number of
// rows, and showing it brings the first news into view in either orientation.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/ScrollRect.h"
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

namespace {
// Whether `inner` lies within `outer` (screen pixels, a pixel of slack).
bool Within(const engine::ui::Rect& inner, const engine::ui::Rect& outer) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.xMax() <= outer.xMax() + 1 &&
           inner.yMax() <= outer.yMax() + 1;
}
engine::ui::Rect RectOf(const engine::GameObject& g) {
    return g.GetComponent<engine::ui::RectTransform>()->WorldRect();
}
struct ScreenSizeBack {
    ~ScreenSizeBack() { engine::Screen::SetSize(540, 960); }
};
}  // namespace

TEST_F(ShopLists, TheGridScrollsOverAnyNumberOfRowsAndShowsTheFirstNewsWhenShown) {
    ScreenSizeBack back;
    // Six rows: owned and coin skins, then three new ones at the very end.
    std::vector<ShopContentListData> records;
    for (int i = 0; i < 22; ++i)
        records.push_back(Record("s" + std::to_string(i), true, i < 10, CT::Currency, 250, 0, i >= 19));
    auto* scroll = list->transform().parent()->gameObject().GetComponent<engine::ui::ScrollRect>();
    ASSERT_NE(scroll, nullptr) << "the grid is the content of a scroll view";
    const engine::GameObject& view = scroll->viewRect()->gameObject();
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1280, 720}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        engine::Screen::SetSize(w, h);
        Fill(records);
        shop->SetActive(false);  // shown again: the grid scrolls to the news
        shop->SetActive(true);
        Frames(30);
        const engine::ui::Rect screen{0, 0, float(w), float(h)};
        const engine::ui::Rect viewRect = RectOf(view);
        EXPECT_TRUE(Within(viewRect, screen)) << "the view is on screen";
        for (int i = 19; i < 22; ++i)
            EXPECT_TRUE(Within(RectOf(*list->Item("s" + std::to_string(i))->AlertBlock), viewRect))
                << "news badge " << i << " in view";
        EXPECT_GT(RectOf(list->gameObject()).height, viewRect.height * 1.5f)
            << "the grid grew past its view";
        // Every cell can be scrolled to: the first at the top, the last at the bottom.
        scroll->SetNormalizedPosition({0, 1});
        Frames(2);
        EXPECT_TRUE(Within(RectOf(list->Item("s0")->gameObject()), viewRect));
        scroll->SetNormalizedPosition({0, 0});
        Frames(2);
        EXPECT_TRUE(Within(RectOf(list->Item("s21")->gameObject()), viewRect));
        EXPECT_FALSE(Within(RectOf(list->Item("s0")->gameObject()), viewRect)) << "scrolled off the top";
    }
    // A finger dragged up over the cells scrolls the grid (the cells pass the drag on).
    engine::Screen::SetSize(540, 960);
    scroll->SetNormalizedPosition({0, 1});
    Frames(2);
    const float before = list->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y;
    const engine::ui::Rect cell = RectOf(list->Item("s5")->gameObject());
    engine::Vec2 at(cell.x + cell.width / 2, cell.y + cell.height / 2);
    using K = engine::PointerEvent::Kind;
    Frame({{K::Down, 0, at}});
    for (int i = 1; i <= 6; ++i) Frame({{K::Move, 0, at + engine::Vec2(0, 25.0f * float(i))}});
    Frame({{K::Up, 0, at + engine::Vec2(0, 150)}});
    EXPECT_GT(list->GetComponent<engine::ui::RectTransform>()->anchoredPosition().y, before + 100);
}
