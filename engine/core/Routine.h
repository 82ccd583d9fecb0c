// Routines: work that spans frames, written as C++20 coroutines.
//
//   Routine Blink(Component* self) {
//       co_await GameSeconds(1);            // game time (follows the time scale)
//       co_await RealSeconds(0.5f);         // real time
//       co_await NextFrame();               // one frame
//       co_await While([&] { return busy; });
//       co_await Until([&] { return ready; });
//       co_await PhysicsSteps(10);          // ten physics steps
//       co_await EndOfFrame();              // after rendering
//       co_await OtherRoutine();            // runs it now, resumes when it ends
//       co_await handle;                    // waits for a routine started elsewhere
//   }
//
// A routine is started by a component (Component::StartRoutine) and runs at once until its
// first wait. Waits resume at fixed points of the frame: physics-step waits after each
// physics step, end-of-frame waits after rendering, all others after Update. A wait never
// resumes in the frame phase in which it was made. Awaiters have constructors and no
// non-trivial aggregate members (see the notes on g++ 12 in docs/architecture.md).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

struct RoutineRun;
class RoutineHandle;

/// What a suspended routine waits for.
struct WaitSpec {
    enum class Kind { None, NextFrame, EndOfFrame, GameTime, RealTime, Predicate, PhysicsSteps };
    Kind kind = Kind::None;
    double until = 0;
    std::int64_t stepsUntil = 0;
    std::function<bool()> ready;  // Predicate: resume when it returns true
    std::int64_t madeInFrame = 0;
    int madeInPhase = 0;
};

struct NextFrame {
    NextFrame() = default;
};
struct EndOfFrame {
    EndOfFrame() = default;
};
struct GameSeconds {
    explicit GameSeconds(float s) : seconds(s) {}
    float seconds;
};
struct RealSeconds {
    explicit RealSeconds(float s) : seconds(s) {}
    float seconds;
};
/// Waits as long as the condition holds (checked once per frame).
struct While {
    explicit While(std::function<bool()> p) : condition(std::move(p)) {}
    std::function<bool()> condition;
};
/// Waits until the condition holds (checked once per frame).
struct Until {
    explicit Until(std::function<bool()> p) : condition(std::move(p)) {}
    std::function<bool()> condition;
};
struct PhysicsSteps {
    explicit PhysicsSteps(int n) : steps(n) {}
    int steps;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        explicit WaitAwaiter(WaitSpec s) : wait(std::move(s)) {}
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
        WaitSpec wait;
    };
    struct ReadyAwaiter {  // a condition wait whose condition already allows going on
        explicit ReadyAwaiter(bool r, WaitSpec s) : ready(r), wait(std::move(s)) {}
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
        bool ready;
        WaitAwaiter wait;
    };
    struct ChildAwaiter;

    struct promise_type {
        RoutineRun* run = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(EndOfFrame);
        WaitAwaiter await_transform(GameSeconds w);
        WaitAwaiter await_transform(RealSeconds w);
        WaitAwaiter await_transform(PhysicsSteps w);
        ReadyAwaiter await_transform(While w);
        ReadyAwaiter await_transform(Until w);
        ReadyAwaiter await_transform(const RoutineHandle& h);
        ChildAwaiter await_transform(Routine&& r);
    };

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return bool(_h); }
    Handle handle() const { return _h; }

private:
    Handle _h;
};

/// Runs an awaited routine inside the one that awaits it.
struct Routine::ChildAwaiter {
    explicit ChildAwaiter(Routine&& r) : child(std::move(r)) {}
    bool await_ready() const noexcept;
    void await_suspend(Handle parent);
    void await_resume();
    Routine child;
};

inline Routine::ChildAwaiter Routine::promise_type::await_transform(Routine&& r) {
    return ChildAwaiter(std::move(r));
}

/// The scheduler's record of one started routine.
struct RoutineRun {
    Routine root;
    std::vector<Routine::Handle> stack;  // innermost routine last
    WaitSpec wait;
    std::shared_ptr<LifeToken> ownerLife;
    const void* owner = nullptr;
    bool cancelled = false;
    bool finished = false;
    bool running = false;
};

/// Refers to a started routine; lets callers stop it or wait for it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> r) : _run(std::move(r)) {}
    /// Started, not finished and not stopped.
    bool IsRunning() const;
    /// Finished or stopped (or never started).
    bool IsDone() const { return !IsRunning(); }
    explicit operator bool() const { return IsRunning(); }
    void Reset() { _run.reset(); }
    const std::weak_ptr<RoutineRun>& run() const { return _run; }

private:
    std::weak_ptr<RoutineRun> _run;
};

/// Runs the routines of one world.
class RoutineScheduler {
public:
    enum Phase { AfterFixedStep = 1, AfterUpdate = 2, AfterRender = 3 };

    /// Starts `routine` for `owner` and runs it until its first wait.
    RoutineHandle Start(const Object* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const void* owner);
    void StopAll();
    /// Resumes every routine whose wait belongs to `phase` and is over.
    void Tick(Phase phase);
    std::size_t Count() const { return _runs.size(); }

    /// The phase being run now (0 outside a Tick); waits made now skip this phase.
    static int CurrentPhase();

private:
    void Step(RoutineRun& run);
    bool Ready(const RoutineRun& run, Phase phase) const;
    void Prune();

    std::vector<std::shared_ptr<RoutineRun>> _runs;
};

}  // namespace engine
