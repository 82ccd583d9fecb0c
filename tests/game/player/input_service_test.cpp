// Touch sampling: presses that begin over UI are ignored, the first touch leads, the first
// frame raises pressed then hold, and switching off drops a press without a release.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "src/player/InputService.h"

namespace {

using engine::PointerEvent;

class InputServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        engine::Input::SetOverUIQuery([this](int) { return overUI; });
        service = world.CreateObject("input", world.CreateScene("t"))->AddComponent<InputService>();
        service->OnPressed().Subscribe(
            [this](engine::Vec2 p) { log += "P(" + std::to_string(int(p.x)) + ")"; });
        service->OnHold().Subscribe([this](engine::Vec2 p) { log += "H(" + std::to_string(int(p.x)) + ")"; });
        service->OnReleased().Subscribe(
            [this](engine::Vec2 p) { log += "R(" + std::to_string(int(p.x)) + ")"; });
        Frame();  // Start switches sampling on
    }
    void Frame(std::initializer_list<PointerEvent> events = {}) {
        engine::Input::BeginFrame();
        for (auto& e : events) engine::Input::Feed(e);
        world.Frame(1.0 / 60);
    }
    static PointerEvent Down(int finger, float x) { return {PointerEvent::Kind::Down, finger, {x, 10}}; }
    static PointerEvent Up(int finger, float x) { return {PointerEvent::Kind::Up, finger, {x, 10}}; }
    static PointerEvent Move(int finger, float x) { return {PointerEvent::Kind::Move, finger, {x, 10}}; }

    engine::World world;
    InputService* service = nullptr;
    bool overUI = false;
    std::string log;
};

TEST_F(InputServiceTest, APressRaisesPressedThenHoldEachFrameThenReleaseWithZero) {
    Frame({Down(0, 5)});
    Frame({Move(0, 7)});
    Frame({Up(0, 7)});  // an ended touch still counts on the frame it ends
    Frame();
    EXPECT_EQ(log, "P(5)H(5)H(7)H(7)R(0)");
}

TEST_F(InputServiceTest, ATouchThatBeganOverUIIsIgnoredForItsWholeLife) {
    overUI = true;
    Frame({Down(0, 5)});
    overUI = false;
    Frame({Move(0, 50)});
    Frame({Up(0, 50)});
    EXPECT_EQ(log, "");
    EXPECT_FALSE(service->IsPressed());
}

TEST_F(InputServiceTest, TheFirstTouchLeadsAndThePressLastsWhileAnyFingerIsDown) {
    Frame({Down(0, 5)});
    Frame({Down(1, 90)});
    Frame({Up(0, 5)});  // finger 1 still down: it is the first touch now
    Frame();
    Frame({Up(1, 90)});
    Frame();
    EXPECT_EQ(log, "P(5)H(5)H(5)H(5)H(90)H(90)R(0)");
}

TEST_F(InputServiceTest, SwitchingOffDropsAPressWithoutARelease) {
    Frame({Down(0, 5)});
    service->SetEnabled(false);
    Frame();
    EXPECT_EQ(log, "P(5)H(5)");
    EXPECT_FALSE(service->IsPressed());
    service->SetEnabled(true);
    Frame();  // the accepted finger is still down: a new press begins
    EXPECT_EQ(log, "P(5)H(5)P(5)H(5)");
}

}  // namespace
