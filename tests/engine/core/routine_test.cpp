// Routines: every kind of wait, nesting, and ending with the owner.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Empty component whose only job is to own the routines, since StartRoutine and StopRoutine are
// called on a component.
class Host : public Component {};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene* s = world.CreateScene("t");
        host = world.CreateObject("host", s)->AddComponent<Host>();
        // The step counts in the physics tests rest on this value: a frame of 0.1 s holds five
        // steps of 0.02 s.
        Time::SetFixedDeltaTime(0.02f);
    }
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    World world;
    Host* host = nullptr;
};

// The routine writes through a pointer to a local of the test body, so no frame may run it after
// that test returns. The other routines here share this rule.
Routine WaitGame(float s, bool* done) {
    co_await GameSeconds(s);
    *done = true;
}
Routine WaitReal(float s, bool* done) {
    co_await RealSeconds(s);
    *done = true;
}

TEST_F(RoutineTest, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
    Time::SetTimeScale(2);
    bool game = false, real = false;
    host->StartRoutine(WaitGame(1, &game));
    host->StartRoutine(WaitReal(1, &real));
    Frames(5);  // 0.5 s real, 1 s game
    EXPECT_TRUE(game);
    EXPECT_FALSE(real);
    Frames(6);  // ten frames of 0.1 s add up to a hair under 1 s
    EXPECT_TRUE(real);
}

Routine Steps(std::vector<std::string>* log, bool* flag) {
    log->push_back("start");
    co_await NextFrame();
    log->push_back("frame");
    // The lambda copies the pointer, not the flag, so a later check sees what the test has set in
    // the meantime.
    co_await Until([flag] { return *flag; });
    log->push_back("until");
    co_await While([flag] { return *flag; });
    log->push_back("while");
    co_await EndOfFrame();
    log->push_back("end of frame");
}

TEST_F(RoutineTest, ConditionWaitsAreCheckedOncePerFrame) {
    std::vector<std::string> log;
    bool flag = false;
    host->StartRoutine(Steps(&log, &flag));
    EXPECT_EQ(log, (std::vector<std::string>{"start"})) << "runs at once until its first wait";
    Frames(1);
    EXPECT_EQ(log.back(), "frame");
    Frames(3);
    EXPECT_EQ(log.back(), "frame");
    flag = true;
    // One frame gets no further than "until": the While that follows starts with the flag still
    // true and has to wait.
    Frames(1);
    EXPECT_EQ(log.back(), "until");
    flag = false;
    Frames(1);
    EXPECT_EQ(log.back(), "end of frame") << "while ends, end-of-frame runs after rendering of the same frame";
}

Routine CountSteps(int n, std::int64_t* at) {
    co_await PhysicsSteps(n);
    *at = Time::fixedStepCount();
}

TEST_F(RoutineTest, PhysicsStepWaitsCountSteps) {
    std::int64_t start = Time::fixedStepCount(), at = -1;
    host->StartRoutine(CountSteps(10, &at));
    // 0.15 / 0.02 is 7.5, so seven steps run and half a step is carried over.
    Frames(3, 0.05);  // 0.15 s: 7 steps
    EXPECT_EQ(at, -1);
    // With the carried half step, 0.25 s makes twelve steps. The routine resumes on the tenth and
    // notes the count there, so the result is start + 10 and not start + 12.
    Frames(2, 0.05);
    EXPECT_EQ(at, start + 10);
}

Routine EveryStep(int* steps) {
    for (;;) {
        co_await PhysicsSteps(1);
        ++*steps;
    }
}

TEST_F(RoutineTest, AStepWaitEndsOnEveryPhysicsStepEvenSeveralInOneFrame) {
    int steps = 0;
    std::int64_t start = Time::fixedStepCount();
    host->StartRoutine(EveryStep(&steps));
    Frames(2, 0.1);  // five steps a frame
    EXPECT_EQ(steps, Time::fixedStepCount() - start);
    EXPECT_EQ(steps, 10);
}

Routine Child(std::vector<int>* log) {
    log->push_back(2);
    co_await NextFrame();
    log->push_back(3);
}
Routine Parent(std::vector<int>* log) {
    log->push_back(1);
    // The child starts inside this await, without StartRoutine, so 1 and 2 are logged before any
    // frame has run.
    co_await Child(log);
    log->push_back(4);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAndResumesWhenItEnds) {
    std::vector<int> log;
    RoutineHandle h = host->StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    EXPECT_TRUE(h.IsRunning());
    // The child's last step and the parent's resumption fall in the same frame, which is why both
    // 3 and 4 appear.
    Frames(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(h.IsDone());
}

Routine WaitHandle(RoutineHandle other, bool* done) {
    co_await other;
    *done = true;
}

TEST_F(RoutineTest, WaitsForARoutineStartedElsewhere) {
    bool first = false, second = false;
    RoutineHandle h = host->StartRoutine(WaitGame(0.25f, &first));
    host->StartRoutine(WaitHandle(h, &second));
    // Two frames give 0.2 s, short of 0.25 s; the third ends the first routine and also wakes the
    // one waiting on its handle.
    Frames(2);
    EXPECT_FALSE(second);
    Frames(1);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
}

Routine Forever(int* ticks) {
    for (;;) {
        // Counts before waiting, so starting the routine already gives 1 and two frames make 3.
        ++*ticks;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, EndsWithItsOwnerAndNeverResumes) {
    int ticks = 0;
    RoutineHandle h = host->StartRoutine(Forever(&ticks));
    Frames(2);
    EXPECT_EQ(ticks, 3);
    // Deactivating the object ends the routine at once; the handle reports done before another
    // frame runs.
    host->gameObject().SetActive(false);
    EXPECT_TRUE(h.IsDone());
    Frames(2);
    EXPECT_EQ(ticks, 3);
    host->gameObject().SetActive(true);
    // The fresh routine ticks once on starting, taking the count from 3 to 4. Destroying the host
    // then keeps it there.
    host->StartRoutine(Forever(&ticks));
    Object::Destroy(host);
    Frames(2);
    EXPECT_EQ(ticks, 4);
}

TEST_F(RoutineTest, StoppingFromInsideAndInvokeAfterADelay) {
    int ticks = 0;
    bool called = false;
    host->Invoke([&] { called = true; }, 0.3f);
    RoutineHandle h = host->StartRoutine(Forever(&ticks));
    // Stopping the routine leaves the pending Invoke alone: it has not fired after 0.2 s and has
    // by 0.4 s.
    host->StopRoutine(h);
    Frames(2);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(called);
    Frames(2);
    EXPECT_TRUE(called);
}

}  // namespace
