/*
 * Polls the challenge's passed and total counts each frame and turns changes in them into fill,
 * text and animation clips. Awake registers the clips under fixed names, OnEnable takes the
 * current count as a baseline, and Update compares against it.
 */
#include "src/ui/ChallengeBarUI.h"

#include <algorithm>

#include "engine/data/FieldCodecs.h"
#include "src/core/Format.h"

void ChallengeBarUI::Awake() {
    if (!_animation) return;
    auto add = [this](const engine::AssetRef<engine::AnimationClip>& ref, const char* name) {
        if (ref) _animation->AddClip(ref.Get(), name);
    };
    add(_appearAnimation, "Appear");
    add(_pulseAnimation, "Pulse");
    add(_victoryAnimation, "Victory");
}

// A clip that was left unset was not added in Awake, so the lookup fails and the call does
// nothing.
void ChallengeBarUI::Play(const char* clip) {
    if (_animation && _animation->GetClip(clip)) _animation->Play(clip);
}

void ChallengeBarUI::RefreshText() {
    if (_progressTextMesh) _progressTextMesh->SetText(Format("{0} / {1}", Passed(), Count()));
}

void ChallengeBarUI::OnEnable() {
    _finished = false;
    transform().SetLocalScale({1, 1, 1});
    Play("Appear");
    // Targets already passed when the bar is shown belong to the baseline and cause no Pulse.
    _lastPassed = Passed();
    RefreshText();
}

void ChallengeBarUI::Update() {
    const int passed = Passed(), count = Count();
    // A challenge without targets (not set up yet) is neither filled nor finished.
    if (_progressImage)
        _progressImage->SetFillAmount(count > 0 ? std::clamp(float(passed) / float(count), 0.0f, 1.0f)
                                                : 0.0f);
    if (passed != _lastPassed) {
        Play("Pulse");
        RefreshText();
        _lastPassed = passed;
    }
    // When the last target is passed, Victory is asked for right after Pulse in the same frame;
    // _finished then holds it back until the next enabling.
    if (!_finished && count > 0 && passed >= count) {
        Play("Victory");
        _finished = true;
    }
}

void ChallengeBarUI::fields(engine::Fields& f) {
    f("_progressImage", _progressImage)("_progressTextMesh", _progressTextMesh)("_animation", _animation);
    f("_appearAnimation", _appearAnimation)("_pulseAnimation", _pulseAnimation);
    f("_victoryAnimation", _victoryAnimation);
}
