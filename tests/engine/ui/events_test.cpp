// Pointer rays and events through Input and the event system: topmost first, groups that
// let rays through or switch interaction off, clipping by masks, clicks that need the
// release over the pressed button, drags, and Input's over-UI question.
#include "UiTestScene.h"

using namespace uitest;

using Events = UiTest;

TEST_F(Events, RaysHitTopmostFirstAndRespectGroupsAndMasks) {
    RectTransform* canvas = MakeCanvas();
    ui::Image* back = Panel("Back", canvas, {0, 0}, {600, 600});
    ui::Image* front = Panel("Front", canvas, {100, 0}, {300, 300});
    // A second canvas drawn on top by sorting order, though enabled first.
    RectTransform* overlay = MakeCanvas(0.5f, 5);
    ui::Image* popup = Panel("Popup", overlay, {-200, 0}, {200, 200});
    UiSystem& ui = *UiSystem::Current();
    const Vec2 centre(270, 480);  // canvas (0, 0)

    auto names = [&](const Vec2& p) {
        std::vector<std::string> out;
        for (auto& r : ui.RaycastAll(p)) out.push_back(r.gameObject->name);
        return out;
    };
    EXPECT_EQ(names(centre + Vec2(50, 0)), (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(names(centre + Vec2(-100, 0)), (std::vector<std::string>{"Popup", "Back"}));
    EXPECT_TRUE(names(centre + Vec2(0, 200)).empty()) << "outside everything";

    // A group that does not block rays lets them through to what is behind.
    auto* group = front->gameObject().AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(names(centre + Vec2(50, 0)), (std::vector<std::string>{"Back"}));
    // A non-interactable group still catches rays (it blocks what is behind it).
    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);
    EXPECT_EQ(names(centre + Vec2(50, 0)).front(), "Front");
    // Graphics that are not ray targets are skipped.
    popup->SetRaycastTarget(false);
    EXPECT_EQ(names(centre + Vec2(-100, 0)), (std::vector<std::string>{"Back"}));

    // A mask clips the rays of its children: the part of a child outside it is not hit.
    back->gameObject().AddComponent<RectMask2D>();
    Panel("Overhang", back->rectTransform(), {350, 0}, {200, 100});
    EXPECT_EQ(names(centre + Vec2(140, 0)).front(), "Overhang") << "inside the mask (x 125..150 px)";
    EXPECT_TRUE(names(centre + Vec2(180, 0)).empty()) << "outside the mask";
}

TEST_F(Events, ButtonClicksOnlyWhenReleasedOverIt) {
    RectTransform* canvas = MakeCanvas();
    MakeEventSystem();
    int clicks = 0;
    MakeButton("Play", canvas, {0, 0}, {400, 200}, &clicks);  // 200x100 px at the screen centre
    const Vec2 on(270, 480), off(270, 700);

    Frame({Down(on)});
    Frame({Up(on)});
    EXPECT_EQ(clicks, 1) << "press and release on the button";

    Frame({Down(on)});
    Frame({Move(on + Vec2(0, 150))});
    Frame({Up(on + Vec2(0, 150))});
    EXPECT_EQ(clicks, 1) << "a press that slides off does not click";

    Frame({Down(off)});
    Frame({Move(on)});
    Frame({Up(on)});
    EXPECT_EQ(clicks, 1) << "a press that began elsewhere does not click";

    Frame({Down(on, 3), Up(on, 3)});
    EXPECT_EQ(clicks, 2) << "a quick tap by a touch inside one frame clicks";
}

TEST_F(Events, NonInteractableButtonsDoNotClickButStillBlock) {
    RectTransform* canvas = MakeCanvas();
    MakeEventSystem();
    int behindClicks = 0, clicks = 0;
    MakeButton("Behind", canvas, {0, 0}, {800, 800}, &behindClicks);
    Button* b = MakeButton("Front", canvas, {0, 0}, {400, 200}, &clicks);
    b->SetInteractable(false);
    Frame({Down({270, 480})});
    Frame({Up({270, 480})});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behindClicks, 0) << "the disabled button still catches the press";

    b->SetInteractable(true);
    auto* group = b->gameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Frame({Down({270, 480})});
    Frame({Up({270, 480})});
    EXPECT_EQ(clicks, 0) << "a group that is not interactable switches its buttons off";
    group->SetInteractable(true);
    Frame({Down({270, 480})});
    Frame({Up({270, 480})});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, OverUiQueryIsTrueOnAButtonAndFalseOnOpenScreen) {
    RectTransform* canvas = MakeCanvas();
    MakeEventSystem();
    MakeButton("Restart", canvas, {-400, 800}, {132, 132});  // top left
    const Vec2 button(270 - 200, 480 + 400), open(270, 300);

    // Asked while the touch begins (before or after the event system has seen it).
    Input::BeginFrame();
    Input::Feed(Down(button, 1));
    EXPECT_TRUE(Input::IsPointerOverUI(1));
    world->Frame(1.0 / 60);
    EXPECT_TRUE(Input::IsPointerOverUI(1));
    // Dragging off the button: the touch still began on the UI.
    Frame({Move(open, 1)});
    EXPECT_TRUE(Input::IsPointerOverUI(1));
    Frame({Up(open, 1)});

    Input::BeginFrame();
    Input::Feed(Down(open, 2));
    EXPECT_FALSE(Input::IsPointerOverUI(2));
    world->Frame(1.0 / 60);
    // A swipe that began on open screen and crosses the button stays a game touch.
    Frame({Move(button, 2)});
    EXPECT_FALSE(Input::IsPointerOverUI(2));
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(2));
    Frame({Up(button, 2)});
    // The mouse hovering over the button.
    Frame({Move(button, 0)});
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(0));
}

namespace {
// Records every pointer event it gets, to check the order and the data handlers see.
class Recorder final : public Component,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    std::vector<std::string> log;
    Vec2 dragged{0, 0};
    Vec2 pressPosition{0, 0};
    void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnBeginDrag(PointerEventData& e) override {
        log.push_back("begin");
        pressPosition = e.pressPosition;
    }
    void OnDrag(PointerEventData& e) override {
        if (log.back() != "drag") log.push_back("drag");
        dragged += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};
}  // namespace

TEST_F(Events, DragsStartPastTheThresholdAndGoToTheHandlerUpTheChain) {
    RectTransform* canvas = MakeCanvas();
    EventSystem* es = MakeEventSystem();
    es->SetPixelDragThreshold(10);
    ui::Image* pad = Panel("Pad", canvas, {0, 0}, {600, 600});
    auto* rec = pad->gameObject().AddComponent<Recorder>();
    ui::Image* child = Panel("Child", pad->rectTransform(), {0, 0}, {100, 100});  // no handlers of its own
    (void)child;
    const Vec2 c(270, 480);
    Frame({Down(c, 1)});
    Frame({Move(c + Vec2(4, 0), 1)});
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down"})) << "4 px is under the threshold";
    Frame({Move(c + Vec2(30, 0), 1)});
    Frame({Move(c + Vec2(50, 10), 1)});
    Frame({Up(c + Vec2(50, 10), 1)});
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter", "down", "begin", "drag", "up", "end", "exit"}));
    EXPECT_EQ(rec->pressPosition, c);
    EXPECT_NEAR(rec->dragged.x, 46, 1e-4f) << "deltas after the start add up to the move since";
    EXPECT_NEAR(rec->dragged.y, 10, 1e-4f);
}
