// The debug panel and its parts: log handlers restore what they replaced in any order of
// destruction; the frame graph at a constant frame rate and between a running minimum and
// maximum; the debug level lists for orders shorter and longer than the loop point; the
// panel on its real template, which does nothing without the debug flag and, with it,
// shows every log line in its colour and lists the levels to jump to.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "src/core/Debug.h"
#include "src/core/config/Configs.h"
#include "src/game/levels/LevelsData.h"
#include "src/ui/debug/ButtonsDropdown.h"
#include "src/ui/debug/DebugUI.h"
#include "src/ui/debug/StartLabel.h"
#include "src/ui/debug/FrameCounter.h"
#include "src/ui/menu/LevelListPlan.h"
#include "src/ui/menu/LevelsUI.h"
#include "tests/game/ui/ScreenWorld.h"

namespace {

TEST(DebugLogHandler, TheNewestLiveHandlerTakesReportsWhateverOrderTheyGoIn) {
    std::string a, b;
    auto first = std::make_unique<Debug::LogHandler>([&](const std::string& t) { a = t; });
    auto second = std::make_unique<Debug::LogHandler>([&](const std::string& t) { b = t; });
    Debug::ReportException(std::runtime_error("one"));
    EXPECT_EQ(b, "Exception: one");
    EXPECT_EQ(a, "");
    first.reset();  // the older one goes first: the newer one stays in charge
    Debug::ReportException(std::runtime_error("two"));
    EXPECT_EQ(b, "Exception: two");
    EXPECT_EQ(a, "");
    second.reset();  // none left: the engine's own handling, no callback of a dead handler
    a.clear(), b.clear();
    Debug::ReportException(std::runtime_error("three"));
    EXPECT_EQ(a + b, "");
    EXPECT_FALSE(Debug::LogHandler::OnException);

    // And the other way round: the newest goes first, the older one takes over again.
    auto older = std::make_unique<Debug::LogHandler>([&](const std::string& t) { a = t; });
    auto newer = std::make_unique<Debug::LogHandler>([&](const std::string& t) { b = t; });
    newer.reset();
    Debug::ReportException(std::runtime_error("four"));
    EXPECT_EQ(a, "Exception: four");
}

TEST(FrameCounter, AConstantRateDrawsAFlatLineAndNeverDividesByZero) {
    FrameCounter c;
    for (int i = 0; i < 100; ++i) c.Add(60, 2, 3, true);
    EXPECT_FLOAT_EQ(c.fps().AverageFPS, 60);
    EXPECT_FLOAT_EQ(c.fps().MinFPS, c.fps().MaxFPS);
    const auto points = FrameCounter::GraphPoints(c.fpsValues(), c.fps().MinFPS, c.fps().MaxFPS);
    ASSERT_EQ(points.size(), std::size_t(FrameCounter::LINES_POINTS_COUNT));
    for (const engine::Vec2& p : points) EXPECT_EQ(p.y, 0.0f);
    EXPECT_FLOAT_EQ(points.front().x, -1.0f);
    // Nothing counted yet: the range is still inverted, the line is flat too.
    FrameCounter empty;
    for (const engine::Vec2& p : FrameCounter::GraphPoints(empty.fpsValues(), empty.fps().MinFPS, empty.fps().MaxFPS))
        EXPECT_TRUE(std::isfinite(p.y));
    EXPECT_GT(FrameCounter::RateOf(0), 1e9f);  // a zero frame time is the top of the range, not infinity
}

TEST(FrameCounter, GraphSpansTheRunningMinimumAndMaximum) {
    FrameCounter c;
    c.Add(30, 1, 1, true);
    c.Add(60, 1, 1, true);
    c.Add(45, 1, 1, true);
    EXPECT_FLOAT_EQ(c.fps().MinFPS, 30);
    EXPECT_FLOAT_EQ(c.fps().MaxFPS, 60);
    EXPECT_FLOAT_EQ(c.fps().AverageFPS, 45);
    const auto p = FrameCounter::GraphPoints(c.fpsValues(), c.fps().MinFPS, c.fps().MaxFPS);
    const int n = FrameCounter::LINES_POINTS_COUNT;
    EXPECT_FLOAT_EQ(p[std::size_t(n - 3)].y, -1.0f);
    EXPECT_FLOAT_EQ(p[std::size_t(n - 2)].y, 1.0f);
    EXPECT_FLOAT_EQ(p[std::size_t(n - 1)].y, 0.0f);
    EXPECT_FLOAT_EQ(p[0].y, -1.0f);  // samples from before the counter started sit at the bottom
}

TEST(LevelListPlan, TheOrderListHoldsTheFirstPassThenTheLoopNeverLessThanTheOrder) {
    LevelsData data;
    data.OrderOfLevels = {{4, 5}, {6, 7, 8}};
    struct Case {
        int loopAfter;
        std::size_t count;
        const char* sixth;  // label of button 6 (the first of the loop)
        int sixthScene;
    } cases[] = {
        {2, 8, "6 (3)", 6},   // loops over levels 3..5
        {50, 10, "6 (1)", 4}, // fewer levels than the loop point: the game loops over all of them
        {-1, 10, "6 (1)", 4},
        {0, 10, "6 (1)", 4},
    };
    for (const Case& c : cases) {
        const auto list = LevelListPlan::ByOrder(data, c.loopAfter);
        ASSERT_EQ(list.size(), c.count) << c.loopAfter;
        EXPECT_EQ(list[4].label, "5");
        EXPECT_EQ(list[4].sceneIndex, 8);
        EXPECT_EQ(list[5].label, c.sixth) << c.loopAfter;
        EXPECT_EQ(list[5].sceneIndex, c.sixthScene) << c.loopAfter;
        EXPECT_EQ(list[5].savedLevel, 6);
    }
    EXPECT_TRUE(LevelListPlan::ByOrder(LevelsData{}, 50).empty());
    const auto scenes = LevelListPlan::ByScene(&data, 10);
    EXPECT_EQ(scenes[6].savedLevel, 3);  // scene 6 first plays as level 3
    EXPECT_EQ(scenes[0].savedLevel, 1);  // a scene outside the order keeps its own number
}

class DebugPanel : public testing_support::ScreenWorld {
protected:
    DebugUI* Load(bool debug) {
        Configs::Game.Get().IsDebug = debug;  // the guard puts the asset back
        LoadScreens({"templates/ui/DebugUI.json"});
        return Screen<DebugUI>();
    }
};

TEST_F(DebugPanel, WithoutTheDebugFlagItStaysHiddenAndHearsNothing) {
    DebugUI* panel = Load(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->Enabled());
    panel->SetActive(true);
    EXPECT_FALSE(panel->ActiveSelf());
    Debug::Log("nobody listens");
    EXPECT_EQ(panel->LineCount(), 0);
    EXPECT_FALSE(Debug::LogHandler::OnException);  // no handler installed
}

TEST_F(DebugPanel, ShowsEveryLogLineInItsColourAndListsLevels) {
    DebugUI* panel = Load(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->Enabled());
    EXPECT_TRUE(Debug::LogHandler::OnException);
    panel->SetActive(true);
    Frames(2);
    const int before = panel->LineCount();  // the loading of the screen logged already
    Debug::Log("hello");
    Debug::LogWarning("careful");
    Debug::ReportException(std::runtime_error("boom"));
    engine::GameObject* lines = Child(*panel, "Panels/Log/Lines");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(panel->LineCount(), before + 3);
    auto* first = lines->transform().GetChild(std::size_t(before) + 1)->gameObject().GetComponentInChildren<engine::ui::Text>(true);
    EXPECT_EQ(first->text(), "<color=#FFFFFFFF>Log: hello</color>");
    auto* third = lines->transform().GetChild(std::size_t(before) + 3)->gameObject().GetComponentInChildren<engine::ui::Text>(true);
    EXPECT_EQ(third->text(), "<color=#FF7A6BFF>Exception: boom</color>");

    // The log button shows the log; the order button lists the levels of the order.
    engine::ui::Button* log = panel->ButtonNamed("_logButton");
    ASSERT_NE(log, nullptr);
    Tap(log->gameObject());
    EXPECT_TRUE(Child(*panel, "Panels/Log")->activeSelf());
    Tap(panel->ButtonNamed("_logButton")->gameObject());
    Tap(panel->ButtonNamed("_configLevelsButton")->gameObject());
    engine::GameObject* order = Child(*panel, "Panels/Order");
    ASSERT_TRUE(order->activeSelf());
    Frames(2);
    EXPECT_TRUE(order->GetComponent<LevelsUI>() != nullptr);

    for (int i = 0; i < DebugUI::MAX_LINES + 20; ++i) Debug::Log("line " + std::to_string(i));
    Frames(1);
    EXPECT_EQ(panel->LineCount(), DebugUI::MAX_LINES);  // old lines make way
}

TEST_F(DebugPanel, FoldOutGroupOpensOverItsDurationTakesPressesPastHalfAndClosesWhenDisabled) {
    engine::Json doc = engine::Json::parse(R"({"objects": [{"name": "Canvas", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Toggle", "id": "t", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "Group", "id": "g", "components": [{"type": "RectTransform"}, {"type": "VerticalLayoutGroup"},
            {"type": "CanvasGroup"}, {"type": "ButtonsDropdown", "_button": "t", "_group": "g", "_canvasGroup": "g",
             "_openSpacing": 20, "_closeSpacing": -100, "_duration": 0.5}]}]}]})");
    world->BeginBatch();
    engine::SceneFile::LoadJson(*world, *scene, doc, "dropdown");
    world->EndBatch();
    auto* dropdown = engine::FindObjectOfType<ButtonsDropdown>();
    auto* group = engine::FindObjectOfType<engine::ui::CanvasGroup>();
    ASSERT_NE(dropdown, nullptr);
    Frames(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->interactable());
    dropdown->Toggle();
    Frames(10);  // a third of the way
    EXPECT_NEAR(dropdown->Progress(), 10 / 30.0f, 1e-3);
    EXPECT_FALSE(group->interactable());
    Frames(25);
    EXPECT_FLOAT_EQ(dropdown->Progress(), 1);
    EXPECT_TRUE(group->interactable());
    dropdown->gameObject().SetActive(false);
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_FLOAT_EQ(dropdown->Progress(), 0);
}

TEST_F(DebugPanel, StartHintShowsOncePerSceneAndGoesWithTheFirstPress) {
    auto make = [this] {
        engine::GameObject* g = engine::GameObject::Create("Hint");
        engine::Ref<StartLabel> label(g->AddComponent<StartLabel>());
        Frames(1);
        return label;
    };
    engine::Ref<StartLabel> first = make();
    EXPECT_TRUE(first);  // the first time in this scene it stays
    engine::Ref<StartLabel> again = make();
    EXPECT_FALSE(again);  // the same scene again: gone at once
    Frame({{engine::PointerEvent::Kind::Down, 0, {100, 100}}});
    Frame();
    EXPECT_FALSE(first);  // the first press takes it away
}

}  // namespace
