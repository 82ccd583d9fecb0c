/*
 * Restarts the Animation found in Awake, and does nothing when there is none.
 */
#include "src/scene/PlayAnimationWhenEnabled.h"

#include "engine/anim/Animation.h"

void PlayAnimationWhenEnabled::Awake() {
    _animation = GetComponent<engine::Animation>();
}

void PlayAnimationWhenEnabled::OnEnable() {
    if (!_animation) return;
    _animation->Stop();
    _animation->Play();
}
