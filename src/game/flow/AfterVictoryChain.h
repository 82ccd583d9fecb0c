// AfterVictoryChain: what follows a won level, as data. An ordered list of steps (the rating
// prompt, the bonus games, the content offer, the unlock box), each with a name, whether it
// can offer itself now, how it opens and how it hands the turn back. Continue() walks the
// list from the top and opens the first step that can offer; when that step hands back
// later (its screen closed), the walk starts again from the top (a step that has had its
// turn says so through its own "can offer", e.g. a level number recorded before it opens).
// A step that hands back while it opens (a prompt that did not show, an offer with nothing
// in it) is passed over: the same walk goes on with the next step. When no step can offer,
// the chain ends: the next level.
//
// The chain owns the one thing that is pending after a victory: the hand-back of the step
// that is open, or a delayed continue. Every new Continue/ContinueAfter/Detour replaces it and
// Cancel() drops it, so a hand-back or a delay from before (a restart, the shop pressed
// during the delay) can never load a level a second time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace GameManagement {

/// How a step gives the turn back once it has opened.
enum class StepHandBack {
    /// Calls its hand-back when it closes; the chain walks on from the top.
    WalkOn,
    /// Calls its hand-back when it closes; the next level follows.
    NextLevel,
    /// Leaves the player on the victory screen: unless it handed back while opening, the
    /// chain shows the screen's plain continue button, whose press walks on.
    VictoryScreenButton,
};

struct AfterVictoryStep {
    using HandBack = std::function<void()>;
    std::string name;
    std::function<bool()> canOffer;
    /// Opens the step; it calls the hand-back (at most once counts) when it is done.
    std::function<void(HandBack)> open;
    StepHandBack handBack = StepHandBack::WalkOn;
};

class AfterVictoryChain {
public:
    using HandBack = AfterVictoryStep::HandBack;

    /// `owner` runs the delayed continue (it stops with the owner); `end` follows the last
    /// step (the next level); `showContinueButton` puts a plain continue on the victory screen.
    AfterVictoryChain(engine::Component& owner, std::function<void()> end, std::function<void()> showContinueButton);
    ~AfterVictoryChain();
    AfterVictoryChain(const AfterVictoryChain&) = delete;
    AfterVictoryChain& operator=(const AfterVictoryChain&) = delete;

    void SetSteps(std::vector<AfterVictoryStep> steps) { _steps = std::move(steps); }
    const std::vector<AfterVictoryStep>& Steps() const { return _steps; }

    /// Drops what was pending and walks the list now.
    void Continue();
    /// Drops what was pending and walks the list after `seconds` of game time (or of real
    /// time, which runs on while the game is slowed or paused).
    void ContinueAfter(float seconds, bool realTime = false);
    /// Hands the turn to something outside the list (the shop opened from the victory
    /// screen); the returned hand-back walks the list, once, unless replaced or cancelled.
    HandBack Detour(const std::string& name);
    /// The level is left: nothing pending runs any more.
    void Cancel();

    /// What the chain waits for: "" for nothing, "delay", a step's or a detour's name.
    const std::string& Waiting() const { return _waiting; }

private:
    struct Core {
        AfterVictoryChain* chain = nullptr;
        int generation = 0;
    };
    /// Starts a new pending turn (dropping the earlier one) and returns its hand-back.
    HandBack Expect(const std::string& name, std::function<void()> then);
    void Drop();
    void Walk();

    engine::Component& _owner;
    std::function<void()> _end, _showContinueButton;
    std::vector<AfterVictoryStep> _steps;
    std::shared_ptr<Core> _core;
    engine::RoutineHandle _delay;
    std::string _waiting;
    int _openingGeneration = -1;  // the turn of the step being opened right now
    bool _handedBackWhileOpening = false;
};

}  // namespace GameManagement
