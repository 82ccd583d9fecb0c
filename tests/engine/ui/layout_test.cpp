// Layout groups and size fitters: rows and columns with padding, spacing, alignment,
// child size control and force expand; grids; content that grows with its children.
#include "UiTestScene.h"

using namespace uitest;

namespace {
// Child rectangles in the group's local units (origin at the group's pivot).
Rect InGroup(RectTransform* child) {
    Rect r = child->rect();
    Vec3 p = child->transform().localPosition();
    return {p.x + r.x, p.y + r.y, r.width, r.height};
}
}  // namespace

using Layout = UiTest;

TEST_F(Layout, HorizontalGroupSizesAndPlacesChildren) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* row = CreateUiObject("Row", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                        {1000, 200}, {0, 0});  // local 0..1000 x 0..200
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 20, 30, 40});
    group->SetSpacing(5);
    std::vector<RectTransform*> kids;
    for (float pref : {100.0f, 200.0f, 300.0f}) {
        kids.push_back(CreateUiObject("Cell", &row->transform()));
        auto* le = kids.back()->gameObject().AddComponent<LayoutElement>();
        le->SetPreferred(0, pref);
        le->SetPreferred(1, 50);
    }
    struct Case {
        bool control, expand;
        TextAnchor align;
        std::vector<float> xs, widths;
        float y, height;
    } cases[] = {
        // Preferred widths, packed from the left; heights fill (expand) the inner 130.
        {true, false, TextAnchor::UpperLeft, {10, 115, 320}, {100, 200, 300}, 40, 50},
        // Spare room (970 - 610 = 360) shared evenly by force expand.
        {true, true, TextAnchor::UpperLeft, {10, 235, 560}, {220, 320, 420}, 40, 130},
        // Centred run when nothing expands.
        {true, false, TextAnchor::MiddleCenter, {190, 295, 500}, {100, 200, 300}, 80, 50},
    };
    for (const Case& c : cases) {
        group->SetChildControl(c.control, c.control);
        group->SetChildForceExpand(c.expand, c.expand);
        group->SetChildAlignment(c.align);
        UiSystem::Current()->Layout();
        for (std::size_t i = 0; i < kids.size(); ++i) {
            Rect r = InGroup(kids[i]);
            EXPECT_NEAR(r.x, c.xs[i], 0.01f)
                << "child " << i << " align " << int(c.align) << " expand " << c.expand;
            EXPECT_NEAR(r.width, c.widths[i], 0.01f) << "child " << i;
            EXPECT_NEAR(r.yMax(), 200 - 30 - (c.align == TextAnchor::MiddleCenter ? 40 : 0), 0.01f)
                << "child " << i;
            EXPECT_NEAR(r.height, c.height, 0.01f);
        }
    }
    // An ignored child keeps its place outside the layout.
    kids[1]->gameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    group->SetChildForceExpand(false, false);
    group->SetChildAlignment(TextAnchor::UpperLeft);
    UiSystem::Current()->Layout();
    EXPECT_NEAR(InGroup(kids[2]).x, 115, 0.01f);
}

TEST_F(Layout, VerticalGroupWithFitterGrowsWithItsChildren) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* list =
        CreateUiObject("List", &canvas->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    auto* group = list->gameObject().AddComponent<VerticalLayoutGroup>();
    group->SetPadding({20, 20, 10, 10});
    group->SetSpacing(8);
    group->SetChildForceExpand(true, false);
    list->gameObject().AddComponent<ContentSizeFitter>()->SetFit(1, FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) {
        auto* item = CreateUiObject("Item", &list->transform());
        item->gameObject().AddComponent<LayoutElement>()->SetPreferred(1, 132);
    }
    UiSystem::Current()->Layout();
    EXPECT_NEAR(list->rect().height, 10 + 4 * 132 + 3 * 8 + 10, 0.01f);
    auto* third = list->transform().GetChild(2)->gameObject().GetComponent<RectTransform>();
    Rect r = InGroup(third);
    EXPECT_NEAR(r.yMax(), -(10 + 2 * (132 + 8)), 0.01f) << "top of the third item below the list's top";
    EXPECT_NEAR(r.width, 1080 - 40, 0.01f) << "width fills the list less padding";

    // A child switched off leaves the layout; the list shrinks.
    list->transform().GetChild(0)->gameObject().SetActive(false);
    UiSystem::Current()->Layout();
    EXPECT_NEAR(list->rect().height, 10 + 3 * 132 + 2 * 8 + 10, 0.01f);
}

TEST_F(Layout, GridPlacesCellsByCornerAxisAndConstraint) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* grid =
        CreateUiObject("Grid", &canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {740, 1000}, {0, 1});
    auto* g = grid->gameObject().AddComponent<GridLayoutGroup>();
    g->SetCellSize({200, 100});
    g->SetSpacing({20, 10});
    g->SetPadding({10, 10, 10, 10});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(CreateUiObject("Cell", &grid->transform()));

    UiSystem::Current()->Layout();
    // 720 inner width fits 3 columns of 200 + 20 (3*200 + 2*20 = 640).
    EXPECT_EQ(g->CellCounts(7), glm::ivec2(3, 3));
    EXPECT_NEAR(InGroup(cells[4]).x, 10 + 220, 0.01f);
    EXPECT_NEAR(InGroup(cells[4]).yMax(), -(10 + 110), 0.01f);
    EXPECT_NEAR(InGroup(cells[6]).width, 200, 0.01f);

    // Two fixed columns filled from the upper right, centred in the box.
    g->SetConstraint(GridConstraint::FixedColumnCount, 2);
    g->SetStartCorner(TextAnchor::UpperRight);
    g->SetChildAlignment(TextAnchor::UpperCenter);
    UiSystem::Current()->Layout();
    float left = 10 + (720 - 420) * 0.5f;
    EXPECT_NEAR(InGroup(cells[0]).x, left + 220, 0.01f) << "first cell in the right column";
    EXPECT_NEAR(InGroup(cells[1]).x, left, 0.01f);
    EXPECT_NEAR(InGroup(cells[6]).yMax(), -(10 + 3 * 110), 0.01f) << "row 4";
    EXPECT_NEAR(g->LayoutPreferred(1), 20 + 4 * 100 + 3 * 10, 0.01f);
}

// Layout walks only into objects with a fitter or group below them: a group added later
// deep in a laid-out tree, or a grouped subtree moved under a new parent, must still run.
TEST_F(Layout, GroupsAddedOrMovedLaterAreArranged) {
    RectTransform* canvas = MakeCanvas();
    RectTransform* outer = Box("Outer", canvas, {0, 0}, {1000, 1000});
    RectTransform* row = Box("Row", outer, {0, 0}, {400, 100});
    RectTransform* cell = CreateUiObject("Cell", &row->transform());
    cell->gameObject().AddComponent<LayoutElement>()->SetPreferred(0, 70);
    UiSystem::Current()->Layout();  // nothing to arrange yet: the walk stops at the canvas

    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetChildControl(true, true);
    group->SetChildForceExpand(false, false);
    UiSystem::Current()->Layout();
    EXPECT_NEAR(cell->rect().width, 70, 0.01f);

    // Moved under a fresh parent (no component change, only the hierarchy).
    RectTransform* other = Box("Other", canvas, {0, 0}, {1000, 1000});
    UiSystem::Current()->Layout();
    row->transform().SetParent(&other->transform(), false);
    cell->gameObject().GetComponent<LayoutElement>()->SetPreferred(0, 90);
    UiSystem::Current()->Layout();
    EXPECT_NEAR(cell->rect().width, 90, 0.01f);
}
