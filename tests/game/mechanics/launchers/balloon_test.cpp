// The balloon carries a sausage that catches its bar upwards; without AllowPlayerDetach a
// swipe does not get it off (the sausage's hold is locked, not only the hook switched off);
// a pop or a cut string lets the sausage go through its own release, so it falls and may
// hang on something else; a hazard touching the string cuts it.
#include "tests/game/player/SausageLevel.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "tests/game/mechanics/launchers/Listening.h"
#include "src/core/Debug.h"
#include "src/mechanics/launchers/Balloon.h"
#include "engine/physics/Rope.h"
#include "src/mechanics/switches/HookObject.h"

using namespace sausage_test;
using launchers_test::Listening;

namespace {

/// A balloon whose bar is just under the sausage.
Level BalloonLevel(bool allowDetach, bool hazardBesideString = false) {
    // The flags are captured by value, since references to these parameters would dangle if the
    // callback ran after this function returned. The Level is built directly in the caller's
    // variable, so it need not be copyable or movable.
    return Level([=](engine::Json& doc) {
        engine::Json b = Instance("Balloon", "Balloon", {-0.9f, 6.4f, 0});
        b["overrides"] = {{"", {{"components", {{"Balloon", {{"AllowPlayerDetach", allowDetach}}}}}}}};
        doc["objects"].push_back(b);
        // The blade stands 2.8 below the balloon's origin. Its box is 0.4 wide around x -0.6, so
        // its left face is at x -0.8, only 0.1 to the right of the balloon's own x of -0.9.
        if (hazardBesideString)
            doc["objects"].push_back({{"name", "Blade"}, {"tag", "Death"},
                                      {"transform", {{"position", {-0.6f, 3.6f, 0}}}},
                                      {"components", {{{"type", "BoxCollider"}, {"size", {0.4f, 0.4f, 0.4f}}},
                                                      {{"type", "DeathObject"}}}}});
        // The sausage is already in the document, so it is moved rather than added. The empty
        // fallback lets objects without a name be passed over.
        for (auto& o : doc["objects"])
            if (o.value("name", "") == "Sausage") o["transform"]["position"] = {-1.2f, 3.0f, 0};
    });
}

}  // namespace

// Three stages on one hold: the lift, a swipe that must change nothing, and the pop. Each one
// starts from the state the previous one left, so their order matters.
TEST(Balloon, CarriesTheSausageUpAndALockedHoldSurvivesASwipeUntilThePop) {
    Level level = BalloonLevel(false);
    std::vector<std::string> logs;
    // Declared after the vector it fills. Locals are destroyed in reverse order, so the handler is
    // unsubscribed before the vector goes away, also when an ASSERT leaves the test early.
    Listening logged(Debug::OnLog, [&](const std::string& line) { logs.push_back(line); });
    level.Begin();
    PlayerController& s = *level.Sausage();
    auto* balloon = engine::GameObject::Find("Balloon")->GetComponent<Balloon>();
    auto* hook = engine::GameObject::Find("Balloon")->transform().Find("Hook")->gameObject().GetComponent<HookObject>();
    ASSERT_TRUE(level.RunUntil([&] { return s.IsHooked(); }, 120)) << "the sausage drops onto the bar";
    EXPECT_TRUE(balloon->Carrying());
    EXPECT_FALSE(hook->enabled());
    // Measured at the moment of the catch, so the fall onto the bar does not count against the
    // climb.
    float hangY = s.Position().y;
    level.Frames(60);
    EXPECT_GT(s.Position().y, hangY + 1) << "carried up";

    // The swipe is given in screen pixels, so both ends are projected from world points: from the
    // sausage to a point 4 right and 2 up of it.
    level.Swipe(level.Pixel(s.Position()), level.Pixel(s.Position() + Vec3(4, 2, 0)));
    level.Frames(5);
    EXPECT_TRUE(s.IsHooked()) << "no swiping off a locked balloon";
    EXPECT_TRUE(balloon->Carrying());

    // No frame runs between the pop and the checks after it, so the log line, the release and the
    // switching off must all happen inside this call.
    balloon->Pop();
    EXPECT_NE(std::find(logs.begin(), logs.end(), "Log: POP"), logs.end());
    EXPECT_FALSE(s.IsHooked()) << "let go through the sausage's own release";
    EXPECT_FALSE(s.HangLocked());
    EXPECT_FALSE(hook->gameObject().activeInHierarchy());
    EXPECT_FALSE(balloon->gameObject().activeSelf());
    float popY = s.Position().y;
    level.Frames(30);
    EXPECT_LT(s.Position().y, popY - 1) << "falls";
}

// The counterpart of the locked case: the same swipe, with only the detach flag changed, so the
// flag alone accounts for the different outcome.
TEST(Balloon, ASwipeGetsOffWhenDetachingIsAllowed) {
    Level level = BalloonLevel(true);
    level.Begin();
    PlayerController& s = *level.Sausage();
    ASSERT_TRUE(level.RunUntil([&] { return s.IsHooked(); }, 120));
    level.Swipe(level.Pixel(s.Position()), level.Pixel(s.Position() + Vec3(4, 2, 0)));
    level.Frames(2);
    EXPECT_FALSE(s.IsHooked());
}

// The blade is in place from the start, so this covers the cut itself; the test after this one
// covers a cut while the sausage hangs.
TEST(Balloon, AHazardTouchingTheStringCutsItAndTheBalloonFliesOff) {
    Level level = BalloonLevel(false, true);
    level.Begin();
    PlayerController& s = *level.Sausage();
    auto* balloon = engine::GameObject::Find("Balloon")->GetComponent<Balloon>();
    auto* string = engine::GameObject::Find("Balloon")->transform().Find("String/Rope")->gameObject().GetComponent<engine::Rope>();
    ASSERT_NE(string, nullptr);
    EXPECT_GT(string->ElementCount(), 1) << "the string is a rope of the rope layer";
    ASSERT_TRUE(level.RunUntil([&] { return string->IsTorn(); }, 60)) << "the blade beside the string cuts it";
    // A cut and a pop are separate outcomes: the cut balloon is freed and flies on, while a popped
    // one is switched off.
    EXPECT_TRUE(balloon->Freed());
    EXPECT_FALSE(balloon->Popped());
    EXPECT_FALSE(s.IsHooked());
    float y = balloon->transform().position().y;
    level.Frames(60);
    EXPECT_GT(balloon->transform().position().y, y + 2) << "nothing holds it down";
}

TEST(Balloon, ASawMeetingTheStringOfACarryingBalloonLetsTheSausageGoThroughItsOwnRelease) {
    Level level([](engine::Json& doc) {
        // A locked hold: only the cut lets the sausage go.
        doc["objects"].push_back(Instance("Balloon", "Balloon", {-0.9f, 6.4f, 0},
                                          {{"", {{"components", {{"Balloon", {{"AllowPlayerDetach", false}}}}}}}}));
        // A small blade out of the way for now; it is brought to the string once the sausage hangs.
        doc["objects"].push_back({{"name", "Saw"}, {"tag", "Death"},
                                  {"transform", {{"position", {9, 12, 0}}}},
                                  {"components", {{{"type", "BoxCollider"}, {"size", {0.3f, 0.3f, 0.3f}}},
                                                  {{"type", "DeathObject"}}}}});
        for (auto& o : doc["objects"])
            if (o.value("name", "") == "Sausage") o["transform"]["position"] = {-1.2f, 3.0f, 0};
    });
    level.Begin();
    PlayerController& s = *level.Sausage();
    auto* balloon = engine::GameObject::Find("Balloon")->GetComponent<Balloon>();
    auto* string = engine::GameObject::Find("Balloon")->transform().Find("String/Rope")->gameObject().GetComponent<engine::Rope>();
    ASSERT_TRUE(level.RunUntil([&] { return s.IsHooked(); }, 120)) << "the sausage drops onto the bar";
    // Checked before the cut, because otherwise the unlocked state expected at the end would prove
    // nothing.
    EXPECT_TRUE(s.HangLocked());
    // Integer division picks a middle element, for example index 2 of 5, away from both ends of
    // the string.
    engine::Rigidbody* middle = string->Element(string->ElementCount() / 2);
    // The saw goes beside the element, not onto it: with a half width of 0.15 and an offset of
    // 0.3, its near face is 0.15 from the element's centre.
    engine::GameObject::Find("Saw")->transform().SetPosition(middle->position() + Vec3(0.3f, 0, 0));
    ASSERT_TRUE(level.RunUntil([&] { return string->IsTorn(); }, 30)) << "the saw cuts the string";
    EXPECT_TRUE(balloon->Freed());
    EXPECT_FALSE(s.IsHooked()) << "let go through the sausage's own release";
    EXPECT_FALSE(s.HangLocked());
    // Taken after the cut, so the rise of more than 2 in 60 frames belongs to the freed balloon
    // alone.
    float y = balloon->transform().position().y;
    level.Frames(60);
    EXPECT_GT(balloon->transform().position().y, y + 2) << "nothing holds it down";
}
