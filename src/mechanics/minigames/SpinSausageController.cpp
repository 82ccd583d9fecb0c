/*
 * Drives a sausage's eyes and mouth on request and turns body-part knocks into sound and haptics.
 * Awake subscribes to the collision event of each body part below this object, and those events
 * all arrive at PartCollision, which shares one time limit among them. The idle, happy and win
 * calls go through Play, which picks a random clip from the set given.
 */
#include "src/mechanics/minigames/SpinSausageController.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Rigidbody.h"
#include "src/core/config/Configs.h"
#include "src/game/audio/GameSound.h"
#include "src/game/feedback/Haptics.h"
#include "src/player/face/EyeController.h"
#include "src/player/sausage/BodyPartController.h"

void SpinSausageController::Awake() {
    for (BodyPartController* part : gameObject().GetComponentsInChildren<BodyPartController>(true))
        _partTokens.push_back(
            {engine::Ref<BodyPartController>(part),
             part->PartCollisionHappened.Subscribe(this, [this](float magnitude) { PartCollision(magnitude); })});
}

void SpinSausageController::Start() { PlayIdle(); }

void SpinSausageController::OnDestroy() {
    for (auto& [part, token] : _partTokens)
        if (part) part->PartCollisionHappened.Unsubscribe(token);
}

void SpinSausageController::SetEyeTarget(engine::Transform* target) {
    for (EyeController* eye : {EyeLeft.Get(), EyeRight.Get()})
        if (eye) eye->target = engine::Ref<engine::Transform>(target);
}

void SpinSausageController::SetPupilSizeNormalized(float size) {
    // The eyes take a 0 to 100 scale, so 0.5 becomes 50.
    for (EyeController* eye : {EyeLeft.Get(), EyeRight.Get()})
        if (eye) eye->pupilSize = size * 100;
}

void SpinSausageController::Play(const std::vector<std::string>& set) {
    engine::Animation* mouth = MouthAnimation.Get();
    // An empty set leaves the current mouth loop as it is.
    if (!mouth || set.empty()) return;
    mouth->Play(set[std::size_t(engine::Random::Range(0, int(set.size())))]);
}

void SpinSausageController::PlayIdle() { Play(MouthIdleAnimations); }
void SpinSausageController::PlayHappy() { Play(MouthHappyAnimations); }
void SpinSausageController::PlayWin() { Play(MouthWinAnimations); }

std::string SpinSausageController::PlayingMouth() const {
    return MouthAnimation ? MouthAnimation->playingClip() : std::string();
}

engine::Vec3 SpinSausageController::EndPosition() const {
    // Without an end body, the component's own position stands in.
    return SausageEnd ? SausageEnd->transform().position() : transform().position();
}

// The strength of the knock is ignored: weak and strong ones sound alike.
void SpinSausageController::PartCollision(float) {
    // Muting stops the haptics as well as the sound, and leaves the timer untouched.
    if (Mute) return;
    float now = engine::Time::time();
    GameSettings& settings = Configs::Game.Get();
    // The last time starts far in the past, so the first knock gets through. With a pause of 0.1,
    // knocks at 2.00 and 2.05 sound once.
    if (now - _lastHitSoundTime < settings.TimeBetweenSounds) return;
    _lastHitSoundTime = now;
    Haptics::PlayLimited(Haptics::LightImpact);
    GameSound::PlaySound(settings.Audio_Fortuna);
}

void SpinSausageController::fields(engine::Fields& f) {
    f("EyeLeft", EyeLeft)("EyeRight", EyeRight)("Mouth", Mouth)("MouthAnimation", MouthAnimation);
    f("MouthIdleAnimations", MouthIdleAnimations)("MouthHappyAnimations", MouthHappyAnimations);
    f("MouthWinAnimations", MouthWinAnimations)("SausageEnd", SausageEnd)("Mute", Mute);
}
