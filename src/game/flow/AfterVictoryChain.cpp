#include "src/game/flow/AfterVictoryChain.h"

#include "src/core/Debug.h"

namespace GameManagement {

AfterVictoryChain::AfterVictoryChain(engine::Component& owner, std::function<void()> end,
                                     std::function<void()> showContinueButton)
    : _owner(owner),
      _end(std::move(end)),
      _showContinueButton(std::move(showContinueButton)),
      _core(std::make_shared<Core>()) {
    _core->chain = this;
}

AfterVictoryChain::~AfterVictoryChain() {
    // Hand-backs held by other services outlive the chain; they find it gone.
    _core->chain = nullptr;
}

void AfterVictoryChain::Drop() {
    ++_core->generation;
    _waiting.clear();
    if (_delay) {
        _owner.StopRoutine(_delay);
        _delay.Reset();
    }
}

void AfterVictoryChain::Cancel() {
    Drop();
}

AfterVictoryChain::HandBack AfterVictoryChain::Expect(const std::string& name, std::function<void()> then) {
    Drop();
    _waiting = name;
    std::weak_ptr<Core> weak = _core;
    const int generation = _core->generation;
    return [weak, generation, then = std::move(then)] {
        std::shared_ptr<Core> core = weak.lock();
        // Stale: the chain is gone, was cancelled, or has moved on since this turn began.
        if (!core || !core->chain || core->generation != generation) return;
        AfterVictoryChain& chain = *core->chain;
        chain.Drop();  // a second call of the same hand-back finds a newer generation
        // Handed back while still opening (nothing to show after all): the walk that opened
        // it goes on with the next step instead of starting over.
        if (chain._openingGeneration == generation) {
            chain._handedBackWhileOpening = true;
            return;
        }
        then();
    };
}

void AfterVictoryChain::Continue() {
    Drop();
    Walk();
}

namespace {
engine::Routine AfterSeconds(float seconds, bool realTime, std::function<void()> then) {
    if (realTime) co_await engine::RealSeconds(seconds);
    else co_await engine::GameSeconds(seconds);
    then();
}
}  // namespace

void AfterVictoryChain::ContinueAfter(float seconds, bool realTime) {
    HandBack walk = Expect("delay", [this] { Walk(); });
    _delay = _owner.StartRoutine(AfterSeconds(seconds, realTime, std::move(walk)));
}

AfterVictoryChain::HandBack AfterVictoryChain::Detour(const std::string& name) {
    return Expect(name, [this] { Walk(); });
}

void AfterVictoryChain::Walk() {
    // Copies: opening may replace the list.
    const std::vector<AfterVictoryStep> steps = _steps;
    for (const AfterVictoryStep& step : steps) {
        if (!step.canOffer || !step.canOffer()) continue;
        Debug::Log("After victory: " + step.name);
        std::function<void()> then = [this] { Walk(); };
        if (step.handBack == StepHandBack::NextLevel) then = [this] {
            if (_end) _end();
        };
        HandBack back = Expect(step.name, std::move(then));
        const int generation = _core->generation;
        _openingGeneration = generation;
        _handedBackWhileOpening = false;
        if (step.open) step.open(back);
        else back();
        const bool passed = _openingGeneration == generation && _handedBackWhileOpening;
        if (_openingGeneration == generation) _openingGeneration = -1;
        if (passed) {
            if (step.handBack == StepHandBack::NextLevel) break;
            continue;  // passed over: a prompt not shown, an offer with nothing in it
        }
        if (step.handBack == StepHandBack::VictoryScreenButton && _core->generation == generation &&
            _showContinueButton)
            _showContinueButton();
        return;
    }
    if (_end) _end();
}

}  // namespace GameManagement
