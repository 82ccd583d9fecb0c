/*
 * Runs coroutines in slices across frames. Start puts a routine on a run's stack and steps it to
 * its first wait; awaiting a wait stores a WaitSpec on the run, and Tick steps the runs whose wait
 * Ready finds over. An awaited child goes on the same stack and shares the run, so only the
 * innermost routine is resumed. Stopping just sets a flag, and Prune drops ended runs, with their
 * coroutine frames, at the end of a Tick.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Shared by every scheduler. Made stamps it on each wait, which is how Ready tells that a wait was
// made in the phase now running.
int g_phase = 0;

WaitSpec Made(WaitSpec::Kind kind) {
    WaitSpec s;
    s.kind = kind;
    s.madeInFrame = Time::frameCount();
    s.madeInPhase = g_phase;
    return s;
}

void LogRoutineError(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::Error(std::string("routine stopped by an exception: ") + ex.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}
}  // namespace

int RoutineScheduler::CurrentPhase() { return g_phase; }

// ---- Routine ---------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_h) _h.destroy();
        _h = o._h;
        o._h = {};
    }
    return *this;
}

// Destroying a frame also destroys the awaiters in it, and a ChildAwaiter owns its child, so
// freeing the root routine frees the whole nested chain.
Routine::~Routine() {
    if (_h) _h.destroy();
}

// Step clears run->wait before it resumes the routine, so what is stored here is the wait Ready
// checks next.
void Routine::WaitAwaiter::await_suspend(Handle h) { h.promise().run->wait = std::move(wait); }

void Routine::ReadyAwaiter::await_suspend(Handle h) { wait.await_suspend(h); }

bool Routine::ChildAwaiter::await_ready() const noexcept { return !child.valid(); }

void Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineRun* run = parent.promise().run;
    child.handle().promise().run = run;
    run->stack.push_back(child.handle());
    run->wait = WaitSpec{};  // the scheduler runs the child straight away
}

// Passes a child's exception on to the routine awaiting it, which may catch it. The child's frame
// is still there to read, as this awaiter owns it.
void Routine::ChildAwaiter::await_resume() {
    if (child.valid() && child.handle().promise().error)
        std::rethrow_exception(child.handle().promise().error);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    return WaitAwaiter(Made(WaitSpec::Kind::NextFrame));
}
Routine::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    return WaitAwaiter(Made(WaitSpec::Kind::EndOfFrame));
}
Routine::WaitAwaiter Routine::promise_type::await_transform(GameSeconds w) {
    WaitSpec s = Made(WaitSpec::Kind::GameTime);
    s.until = Time::State().time + w.seconds;
    return WaitAwaiter(std::move(s));
}
Routine::WaitAwaiter Routine::promise_type::await_transform(RealSeconds w) {
    WaitSpec s = Made(WaitSpec::Kind::RealTime);
    s.until = Time::State().realtimeSinceStartup + w.seconds;
    return WaitAwaiter(std::move(s));
}
Routine::WaitAwaiter Routine::promise_type::await_transform(PhysicsSteps w) {
    WaitSpec s = Made(WaitSpec::Kind::PhysicsSteps);
    // Counts from the steps already taken: at step 40, a wait for 10 is over at 50. A negative
    // count becomes 0.
    s.stepsUntil = Time::fixedStepCount() + std::max(w.steps, 0);
    return WaitAwaiter(std::move(s));
}
Routine::ReadyAwaiter Routine::promise_type::await_transform(While w) {
    WaitSpec s = Made(WaitSpec::Kind::Predicate);
    // Tested at once, so a condition that is already false, or an empty function, goes on without
    // suspending.
    bool done = !w.condition || !w.condition();
    auto cond = std::move(w.condition);
    s.ready = [cond] { return !cond || !cond(); };
    return ReadyAwaiter(done, std::move(s));
}
Routine::ReadyAwaiter Routine::promise_type::await_transform(Until w) {
    WaitSpec s = Made(WaitSpec::Kind::Predicate);
    bool done = !w.condition || w.condition();
    auto cond = std::move(w.condition);
    s.ready = [cond] { return !cond || cond(); };
    return ReadyAwaiter(done, std::move(s));
}
Routine::ReadyAwaiter Routine::promise_type::await_transform(const RoutineHandle& h) {
    WaitSpec s = Made(WaitSpec::Kind::Predicate);
    RoutineHandle copy = h;
    s.ready = [copy] { return copy.IsDone(); };
    return ReadyAwaiter(h.IsDone(), std::move(s));
}

// ---- RoutineHandle ---------------------------------------------------------------------

bool RoutineHandle::IsRunning() const {
    auto r = _run.lock();
    return r && !r->finished && !r->cancelled;
}

// ---- RoutineScheduler ------------------------------------------------------------------

RoutineHandle RoutineScheduler::Start(const Object* owner, Routine routine) {
    if (!routine.valid()) return {};
    auto run = std::make_shared<RoutineRun>();
    run->root = std::move(routine);
    run->owner = owner;
    run->ownerLife = owner ? owner->Life() : nullptr;
    run->root.handle().promise().run = run.get();
    run->stack.push_back(run->root.handle());
    _runs.push_back(run);
    Step(*run);
    return RoutineHandle(run);
}

// A routine that stops itself carries on to its next suspension or its end; only then does Step
// see the flag.
void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto r = handle.run().lock()) r->cancelled = true;
}

void RoutineScheduler::StopAllOf(const void* owner) {
    for (auto& r : _runs)
        if (r->owner == owner) r->cancelled = true;
}

void RoutineScheduler::StopAll() {
    for (auto& r : _runs) r->cancelled = true;
}

void RoutineScheduler::Step(RoutineRun& run) {
    run.running = true;
    while (!run.stack.empty() && !run.cancelled) {
        Routine::Handle h = run.stack.back();
        run.wait = WaitSpec{};
        h.resume();
        if (h.done()) {
            run.stack.pop_back();
            // Only the root's exception is logged; a child's is rethrown in its parent by
            // await_resume.
            if (h.promise().error && run.stack.empty()) LogRoutineError(h.promise().error);
            continue;  // the parent goes on in the same step
        }
        if (run.stack.back() != h) continue;  // it awaited a child: run the child now
        break;                                // suspended on a wait
    }
    if (run.stack.empty()) run.finished = true;
    run.running = false;
}

bool RoutineScheduler::Ready(const RoutineRun& run, Phase phase) const {
    const WaitSpec& w = run.wait;
    // Physics-step waits count steps, so several may end within one frame; every other
    // wait skips the phase in which it was made.
    if (w.kind != WaitSpec::Kind::PhysicsSteps && w.madeInFrame == Time::frameCount() && w.madeInPhase == phase)
        return false;
    const TimeState& t = Time::State();
    switch (w.kind) {
        case WaitSpec::Kind::None: return phase == AfterUpdate;
        case WaitSpec::Kind::NextFrame:
            // Needs a later frame too: a wait made outside a Tick in frame 7 carries phase 0, so
            // the phase check above would let it end in frame 7.
            return phase == AfterUpdate && w.madeInFrame < t.frameCount;
        case WaitSpec::Kind::EndOfFrame: return phase == AfterRender;
        case WaitSpec::Kind::GameTime: return phase == AfterUpdate && t.time >= w.until;
        case WaitSpec::Kind::RealTime: return phase == AfterUpdate && t.realtimeSinceStartup >= w.until;
        case WaitSpec::Kind::Predicate: return phase == AfterUpdate && w.ready();
        case WaitSpec::Kind::PhysicsSteps:
            return phase == AfterFixedStep && t.fixedStepCount >= w.stepsUntil;
    }
    return false;
}

void RoutineScheduler::Tick(Phase phase) {
    int previous = g_phase;
    g_phase = phase;
    // Routines started during this tick wait for a later one (they have just run).
    std::size_t n = _runs.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Holds its own reference, and the loop goes by index, since a resumed routine may start
        // another and make _runs reallocate.
        std::shared_ptr<RoutineRun> run = _runs[i];
        if (run->cancelled || run->finished || run->running) continue;
        // A run whose owner has died is cancelled without being resumed, so its code does not go
        // on to use the dead owner. A null owner has no token and skips this test.
        if (run->ownerLife && !run->ownerLife->alive) {
            run->cancelled = true;
            continue;
        }
        if (Ready(*run, phase)) Step(*run);
    }
    // Restored rather than zeroed, so that a Tick nested in another leaves the outer phase in
    // place.
    g_phase = previous;
    Prune();
}

void RoutineScheduler::Prune() {
    // Frames are destroyed here, never while they run.
    std::erase_if(_runs, [](const std::shared_ptr<RoutineRun>& r) {
        // A run still inside Step is kept, as its frame is in use further up the call stack.
        return !r->running && (r->cancelled || r->finished);
    });
}

}  // namespace engine
