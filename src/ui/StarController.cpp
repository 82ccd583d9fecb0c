/*
 * Plays a result star's empty and earned looks. Each SetStarActive call cancels a waiting
 * appearance, returns to the empty look and then, for an earned star, shows the active one at once
 * or after the delay.
 */
#include "src/ui/StarController.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodecs.h"

void StarController::PlayOnce(engine::Animation& animation,
                              const engine::AssetRef<engine::AnimationClip>& clip, const char* name) {
    // The clips are authored as "once"; registering by a fixed name lets one Animation
    // carry all of them.
    if (!clip) return;
    // A clip is added only while its name is free, so the first clip registered under a name stays
    // in use.
    if (!animation.GetClip(name)) animation.AddClip(clip.Get(), name);
    animation.Play(name);
}

void StarController::Awake() {
    ShowEmpty();
}

void StarController::ShowEmpty() {
    if (BackAnimator) BackAnimator->gameObject().SetActive(false);
    if (StarAnimation) {
        StarAnimation->Stop();  // jump out of whatever the star was doing
        PlayOnce(*StarAnimation, StarEmpty, "StarEmpty");
    }
}

void StarController::ShowActive() {
    if (BackAnimator) {
        BackAnimator->gameObject().SetActive(true);
        PlayOnce(*BackAnimator, BackAppear, "BackAppear");
    }
    if (StarAnimation) PlayOnce(*StarAnimation, StarAppear, "StarAppear");
}

void StarController::SetStarActive(bool active, float time) {
    // Without this, an appearance still waiting could light a star that has since been set empty.
    StopRoutine(_pending);
    _pending.Reset();
    // Set before any delay, so Active already answers true while the appearance is pending.
    _active = active;
    ShowEmpty();
    if (!active) return;
    if (time > 0 && gameObject().activeInHierarchy())
        _pending = Invoke([this] { ShowActive(); }, time);
    else
        ShowActive();
}

void StarController::fields(engine::Fields& f) {
    f("BackAnimator", BackAnimator)("StarAnimation", StarAnimation);
    f("BackAppear", BackAppear)("StarAppear", StarAppear)("StarEmpty", StarEmpty);
}
