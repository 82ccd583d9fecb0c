// The event hub with listener components, observable values, formatting and the small helpers.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "src/core/Debug.h"
#include "src/core/Format.h"
#include "src/core/GameEventsListener.h"
#include "src/core/Observable.h"
#include "src/core/ServicesEvents.h"
#include "src/core/Utils.h"
#include "src/core/Waits.h"

namespace {

// Exercises the small shared pieces of the core: the event hub, observable values, text
// formatting, logging, number helpers and a timed wait. Counter is a listener component that
// counts the calls it receives, while the test raises the events through the static hub. Hub and
// log events outlive a single test, so listeners must go before the test ends: by destroying their
// object, by unsubscribing, or by leaving a handler's scope. The tests that need a running world
// step it by hand with fixed frame times.
struct Counter : GameEventsListener {
    int inits = 0, starts = 0, deinits = 0, victories = 0, stages = 0, defeats = 0;
    void GameInitEvent() override { ++inits; }
    void GameStartEvent() override { ++starts; }
    void GameDeInitEvent() override { ++deinits; }
    void GameVictoryEvent(bool isStage) override {
        ++victories;
        stages += isStage;
    }
    void GameDefeatEvent() override { ++defeats; }
};

TEST(Hub, ListenersHearTheFiveMomentsUntilDestroyed) {
    engine::World w;
    engine::Scene* s = w.CreateScene("t");
    auto* c = w.CreateObject("c", s)->AddComponent<Counter>();
    ServicesEvents::Init();
    ServicesEvents::StartGame();
    ServicesEvents::DeInit();
    ServicesEvents::Victory(true);
    ServicesEvents::Victory(false);
    ServicesEvents::Defeat();
    EXPECT_EQ(c->inits + c->starts + c->deinits + c->defeats, 4);
    EXPECT_EQ(c->victories, 2);
    EXPECT_EQ(c->stages, 1);
    engine::Object::Destroy(&c->gameObject());
    // The frame lets the world carry out the destruction, which also ends the subscriptions
    // checked next.
    w.Frame(1.0 / 60);
    EXPECT_FALSE(ServicesEvents::OnInit.HasSubscribers()) << "removed when destroyed";
    ServicesEvents::Init();  // nobody left: nothing happens
}

TEST(Observable, NotifiesOnRealChangesWithNewThenOld) {
    Observable<bool> stuck(false);
    int updates = 0;
    std::pair<bool, bool> last{};
    stuck.OnUpdatedEvent.Subscribe([&](bool) { ++updates; });
    stuck.OnChangedEvent.Subscribe([&](bool n, bool o) { last = {n, o}; });
    // The first assignment changes false to true and notifies; the second finds the same value and
    // stays quiet, hence one update.
    stuck = true;
    stuck = true;
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(last, std::make_pair(true, false));
    // Stores false without notifying. The assignment below is therefore a real change again,
    // although listeners last heard true.
    stuck.SetSilent(false);
    EXPECT_EQ(updates, 1);
    stuck = true;  // differs from the silent value
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(bool(stuck));
}

TEST(Format, FillsPlaceholdersAndNeverThrows) {
    // Placeholders take a number, an optional width and an optional format. 2.25 with one decimal
    // is an exact tie and goes to the even digit, 2.2. Doubled braces give literal ones, so
    // {{{0}}} becomes {1}. A missing argument, an unclosed brace or a name in place of a number
    // leaves the text as written.
    struct Case {
        std::string got, expected;
    } cases[] = {
        {Format("{0} {1}", "LEVEL", 12), "LEVEL 12"},
        {Format("{1}-{0}", 1, 2), "2-1"},
        {Format("x{0:N0}", 12345.6), "x12,346"},
        {Format("{0:F1}", 2.25f), "2.2"},
        {Format("{0:0.0}", 3), "3.0"},
        {Format("{0:D3}", 7), "007"},
        {Format("{0,4}|", 5), "   5|"},
        {Format("{{{0}}}", 1), "{1}"},
        {Format("{0} and {2}", "a"), "a and {2}"},
        {Format("broken {0", 1), "broken {0"},
        {Format("{x} {}", 1), "{x} {}"},
        {Format("Rewarded Closed {0}", true), "Rewarded Closed True"},
    };
    for (auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(Debug, PrefixesLinesAndHandsThemToListeners) {
    std::vector<std::string> lines;
    auto a = Debug::OnLog.Subscribe([&](const std::string& l) { lines.push_back(l); });
    auto b = Debug::OnWarning.Subscribe([&](const std::string& l) { lines.push_back(l); });
    auto c = Debug::OnError.Subscribe([&](const std::string& l) { lines.push_back(l); });
    auto d = Debug::OnException.Subscribe([&](const std::string& l) { lines.push_back(l); });
    Debug::Log("x");
    Debug::LogWarning("w");
    Debug::LogError("e");
    Debug::LogFormat("{0}+{1}", 1, 2);
    Debug::LogException(std::runtime_error("boom"));
    EXPECT_EQ(lines, (std::vector<std::string>{"Log: x", "Warning: w", "Error: e", "Log: 1+2", "Exception: boom"}));
    // The callbacks write to the local list, so they must be gone before it is.
    Debug::OnLog.Unsubscribe(a);
    Debug::OnWarning.Unsubscribe(b);
    Debug::OnError.Unsubscribe(c);
    Debug::OnException.Unsubscribe(d);

    std::string handled;
    {
        // The handler receives the text with its prefix, and only while this block lasts. The
        // string it writes to is declared outside, so it outlives the handler and can be checked
        // afterwards.
        Debug::LogHandler handler([&](const std::string& text) { handled = text; });
        Debug::ReportException(std::runtime_error("late"));
    }
    EXPECT_EQ(handled, "Exception: late");
}

TEST(Utils, NumbersMapAndRound) {
    // 5 lies halfway through 0 to 10 and lands halfway through 100 to 200; 20 lies at twice the
    // range and goes on to 300.
    EXPECT_FLOAT_EQ(Utils::Map(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(Utils::Map(20, 0, 10, 100, 200), 300) << "not clamped";
    // A quarter of the way from 2 to 6 is 2 + 0.25 * 4 = 3; the next line is the inverse, (3 - 2)
    // / 4.
    EXPECT_FLOAT_EQ(Utils::Map01In(0.25f, 2, 6), 3);
    EXPECT_FLOAT_EQ(Utils::Map01Out(3, 2, 6), 0.25f);
    // Rounds towards positive infinity: 2.1 goes up to 3 and -0.5 to 0, while whole numbers stay.
    struct {
        float in;
        int out;
    } rounds[] = {{2.0f, 2}, {2.1f, 3}, {-0.5f, 0}, {-2.0f, -2}, {0.0f, 0}};
    for (auto& r : rounds) EXPECT_EQ(Utils::RoundToLargestInt(r.in), r.out) << r.in;
    EXPECT_FLOAT_EQ(Utils::Average(std::vector<float>{1, 2, 6}), 3);
    EXPECT_EQ(Utility::GetSceneNameFromScenePath("Assets/Scenes/Level 3.unity"), "Level 3");
}

engine::Routine WaitSteps(double* endedAt) {
    co_await WaitForPhysicsSteps(10);
    *endedAt = engine::Time::State().fixedTime;
}

TEST(Waits, TenPhysicsStepsLastTwoTenthsOfASecondOfPhysicsTime) {
    engine::World w;
    // An empty component, there only because a routine is started on one.
    struct Host : engine::Component {};
    auto* host = w.CreateObject("h", w.CreateScene("t"))->AddComponent<Host>();
    engine::Time::SetFixedDeltaTime(0.02f);
    double start = engine::Time::State().fixedTime, endedAt = -1;
    host->StartRoutine(WaitSteps(&endedAt));
    // Thirty frames are half a second, ample for ten steps of 0.02 s, and the limit ends the loop
    // if the wait never does. Frames of 1/60 s do not line up with the steps, so the result is
    // measured in physics time, where 10 * 0.02 gives 0.2.
    for (int i = 0; i < 30 && endedAt < 0; ++i) w.Frame(1.0 / 60);
    EXPECT_NEAR(endedAt - start, 0.2, 1e-6);
}

}  // namespace
