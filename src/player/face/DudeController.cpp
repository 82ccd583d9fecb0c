/*
 * Drives a room character that watches the level: it plays random idle, win and lose clips, turns
 * its head and leans its body after the camera's target, and points its eyes at the player's
 * sausage. Awake and Start join the level events and the forks; OnLevelInit then sets inited,
 * which lets Update run and opens the subscription through which sausages are added. Each frame
 * Update moves the follow points and LateUpdate steers the bones towards them. The _listening
 * flags and the _forks and _sausages lists record what was joined, so that OnDisable and OnDestroy
 * leave the right lists.
 */
#include "src/player/face/DudeController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/game/LocationSettings.h"
#include "src/game/audio/GameSound.h"
#include "src/player/camera/IGameCameras.h"
#include "src/player/face/EyeController.h"
#include "src/player/fork/ForkController.h"
#include "src/player/sausage/PlayerController.h"

using engine::Vec3;

namespace {
// OnLevelInit starts the background sound under this name and OnVictory looks it up by the same
// name to stop it.
constexpr const char* BIRDS_SOURCE = "Birds";
}

void DudeController::fields(engine::Fields& f) {
    f("animColorName", animColorName)("IKFollowPoint", IKFollowPoint)("IKUpFollowPoint", IKUpFollowPoint);
    f("DudeAnimation", DudeAnimation)("ColorAnimation", ColorAnimation);
    f("IdleAnimations", IdleAnimations)("WinAnimations", WinAnimations)("LoseAnimations", LoseAnimations);
    f("_head", _head)("_body", _body)("_eyes", _eyes)("_mouth", _mouth);
    f("_maxHeadYaw", _maxHeadYaw)("_maxHeadPitch", _maxHeadPitch)("_maxLean", _maxLean);
    f("_idleAfterWin", _idleAfterWin)("_awayFromFork", _awayFromFork);
}

// Takes x and z from the target but limits the height to between own.y and own.y + MAX_LOOK_UP.
// With own.y = 1, a target at height 0.2 gives 1, so the point never drops below the character's
// own position.
Vec3 DudeController::FollowPoint(const Vec3& own, const Vec3& target) {
    return {target.x, own.y + std::clamp(target.y - own.y, 0.0f, MAX_LOOK_UP), target.z};
}

std::string DudeController::Mood() const {
    return DudeAnimation ? DudeAnimation->playingClip() : std::string();
}

// Forks and sausages that have been destroyed read as null and are not counted, although their
// entries remain in the lists.
int DudeController::Subscriptions() const {
    int n = int(_listeningInit) + int(_listeningVictory) + int(_listeningPlayers);
    for (const auto& fork : _forks) n += fork ? 1 : 0;
    for (const auto& s : _sausages) n += s ? 1 : 0;
    return n;
}

// ---- Life --------------------------------------------------------------------------------

void DudeController::Awake() {
    if (!ColorAnimation) ColorAnimation = GetComponent<engine::Animation>();  // the root's own player
    // The rest rotations are taken before the first clip is played, because SteerHead measures its
    // turns from them.
    if (_head) _headRest = _head->localRotation();
    if (_body) _bodyRest = _body->localRotation();
    PlayRandom(IdleAnimations);
    ServicesEvents::OnInit.Subscribe(this, &DudeController::OnLevelInit);
    ServicesEvents::OnVictory.Subscribe(this, &DudeController::OnVictory);
    _listeningInit = _listeningVictory = true;
}

// Before the level is initialised only the idle clip starts, and OnLevelInit does the subscribing.
// Afterwards this rejoins the player event that OnDisable left.
void DudeController::OnEnable() {
    PlayRandom(IdleAnimations);
    if (inited && !_listeningPlayers) {
        ServicesEvents::PlayerInitialized.Subscribe(this, &DudeController::OnPlayerInitialized);
        _listeningPlayers = true;
    }
}

void DudeController::Start() {
    // The cameras may not be there yet; Update asks again for as long as the target is missing.
    if (IGameCameras* cameras = GameCamerasRegistry::Current()) _target = cameras->CameraTarget();
    for (ForkController* fork : engine::FindObjectsOfType<ForkController>()) {
        fork->OnForkAction.Subscribe(this, &DudeController::OnForkAction);
        _forks.emplace_back(fork);
    }
    // The room places it on one side; it stands on the other when the fork is on its side, so
    // that the goal never stands in front of it.
    if (_awayFromFork && !_forks.empty()) {
        Vec3 own = transform().position();
        const float forkX = _forks.front()->transform().position().x;
        // The product is positive only when both stand on the same side of x = 0. With own.x = 2,
        // a fork at 3 gives 6 and moves the character to -2; a fork at -3 gives -6 and it stays.
        // Only the first fork found decides.
        if (own.x * forkX > 0) transform().SetPosition({-own.x, own.y, own.z});
    }
}

// Only the player event is left here. Level, victory, fork and loss events still reach a disabled
// character until OnDestroy.
void DudeController::OnDisable() {
    if (_listeningPlayers)
        ServicesEvents::PlayerInitialized.Unsubscribe(this, &DudeController::OnPlayerInitialized);
    _listeningPlayers = false;
}

void DudeController::OnDestroy() {
    // Everything it listens to outlives it (the hub is static, forks and sausages may be
    // kept across a reload), so it leaves every list it joined.
    if (_listeningInit) ServicesEvents::OnInit.Unsubscribe(this, &DudeController::OnLevelInit);
    if (_listeningVictory) ServicesEvents::OnVictory.Unsubscribe(this, &DudeController::OnVictory);
    if (_listeningPlayers)
        ServicesEvents::PlayerInitialized.Unsubscribe(this, &DudeController::OnPlayerInitialized);
    _listeningInit = _listeningVictory = _listeningPlayers = false;
    // A fork or sausage that is already gone reads as null and needs no unsubscribing.
    for (auto& fork : _forks)
        if (fork) fork->OnForkAction.Unsubscribe(this, &DudeController::OnForkAction);
    for (auto& s : _sausages)
        if (s) s->OnLoseAction.Unsubscribe(this, &DudeController::OnSausageLost);
    _forks.clear();
    _sausages.clear();
}

// Leaves the event at once, so the setup below runs for one level initialisation only.
void DudeController::OnLevelInit() {
    ServicesEvents::OnInit.Unsubscribe(this, &DudeController::OnLevelInit);
    _listeningInit = false;
    const GameSettings& settings = Configs::Game.Get();
    const LocationType location = LocationSettings::CurrentLocation();
    // The loop does not stop at a match, so the last entry for the location wins; without a match
    // animColorName keeps its value.
    for (const UnlockLocationData& entry : settings.UnlockLocations)
        if (entry.Type == location) animColorName = entry.Animation;
    inited = true;
    if (IAudioService* audio = Services::Audio())
        audio->PlaySource(BIRDS_SOURCE, Configs::Game.Get().Audio_Background_Birds, true);
    // A disabled character does not join here. OnEnable does it later, which is why inited must be
    // set by then, and the flag keeps the two from subscribing twice.
    if (!_listeningPlayers && isActiveAndEnabled()) {
        ServicesEvents::PlayerInitialized.Subscribe(this, &DudeController::OnPlayerInitialized);
        _listeningPlayers = true;
    }
}

void DudeController::OnVictory(bool) {
    if (IAudioService* audio = Services::Audio())
        if (engine::AudioSource* birds = audio->GetSource(BIRDS_SOURCE, false)) birds->Stop();
}

void DudeController::OnPlayerInitialized(PlayerController* player, engine::Transform* bodyCentre) {
    if (!player) return;
    // A player announced twice is added once; a second subscription would run the loss reaction
    // twice for one loss.
    for (const auto& s : _sausages)
        if (s.Get() == player) return;
    player->OnLoseAction.Subscribe(this, &DudeController::OnSausageLost);
    _sausages.emplace_back(player);
    // Bots never draw the gaze. When several other players are announced, the eyes follow the
    // latest one that came with a body centre.
    if (bodyCentre && !player->IsBot())
        for (auto& eye : _eyes)
            if (eye) eye->target = bodyCentre;
}

// ---- Moods -------------------------------------------------------------------------------

void DudeController::PlayRandom(const std::vector<std::string>& set) {
    if (!DudeAnimation || set.empty()) return;
    // Both bounds are inclusive, hence size() - 1. The empty check above must come first, as 0 - 1
    // would wrap round to a huge index.
    std::uniform_int_distribution<std::size_t> pick(0, set.size() - 1);
    DudeAnimation->Play(set[pick(_pick)]);
    // The sets are told apart by address, not content, so callers must pass the member itself; a
    // copy of IdleAnimations would leave the mouth unchanged. Win clips do not touch the mouth.
    if (_mouth && &set == &IdleAnimations) _mouth->Play("MouthIdle");
    if (_mouth && &set == &LoseAnimations) _mouth->Play("MouthSad");
}

void DudeController::OnForkAction(bool lastSausage) {
    GameSound::PlaySound(Configs::Game.Get().Audio_Happy);
    PlayRandom(WinAnimations);
    // After the last sausage no return to idle is scheduled, so the win mood is not cut short from
    // here.
    if (!lastSausage) Invoke([this] { PlayRandom(IdleAnimations); }, _idleAfterWin);
}

void DudeController::OnSausageLost() {
    GameSound::PlaySound(Configs::Game.Get().Audio_Sad);
    PlayRandom(LoseAnimations);
}

// ---- Each frame --------------------------------------------------------------------------

void DudeController::Update() {
    if (!inited) return;
    if (!_target)
        if (IGameCameras* cameras = GameCamerasRegistry::Current()) _target = cameras->CameraTarget();
    if (_target && IKFollowPoint) {
        const Vec3 own = transform().position();
        IKFollowPoint->SetPosition(FollowPoint(own, _target->position()));
        if (IKUpFollowPoint) {
            // Only x follows the target; the side point keeps its own height and depth, and x is
            // all that the body's lean reads.
            Vec3 up = IKUpFollowPoint->position();
            IKUpFollowPoint->SetPosition({IKFollowPoint->position().x, up.y, up.z});
        }
    }
    // The location's colouring runs on its own player; a name without a clip is tried once.
    if (ColorAnimation && !animColorName.empty() && !ColorAnimation->IsPlaying(animColorName) &&
        _colorTried != animColorName) {
        // Remembered by name, so a changed animColorName gets its own try, while a clip that has
        // ended is not started again.
        _colorTried = animColorName;
        ColorAnimation->Play(animColorName);
    }
}

void DudeController::LateUpdate() {
    SteerHead();
}

void DudeController::SteerHead() {
    // After the mood clips have posed the skeleton, the head turns (within limits) towards the
    // follow point and the body leans a little towards the side point.
    if (_head && IKFollowPoint) {
        const Vec3 d = IKFollowPoint->position() - _head->position();
        const float flat = std::sqrt(d.x * d.x + d.z * d.z);
        // With the point practically on the head there is no direction to turn to, so the head is
        // left as it is.
        if (flat > 1e-4f || std::fabs(d.y) > 1e-4f) {
            // The face looks along -z (at the camera); turning about y brings it round to x.
            float yaw = std::atan2(d.x, -d.z) * 57.29578f;
            // flat is never negative, so pitch lies between -90 and 90 degrees: a point 1 up and 1
            // away gives 45 before the limit is applied.
            float pitch = std::atan2(d.y, flat) * 57.29578f;
            yaw = std::clamp(yaw, -_maxHeadYaw, _maxHeadYaw);
            pitch = std::clamp(pitch, -_maxHeadPitch, _maxHeadPitch);
            // Built from the rest rotation and not the current one, so the turns do not add up
            // from frame to frame.
            const engine::Quat goal = _headRest * engine::math::Euler({pitch, -yaw, 0});
            // Covers a share of the remaining turn each frame: 0.1 of it at 60 frames a second.
            // The cap at 1 keeps a frame longer than a sixth of a second from overshooting the
            // goal.
            _head->SetLocalRotation(engine::math::Lerp(_head->localRotation(), goal,
                                                       std::min(1.0f, engine::Time::deltaTime() * 6)));
        }
    }
    if (_body && IKUpFollowPoint) {
        const float dx = IKUpFollowPoint->position().x - _body->position().x;
        // 0.6 degrees for each unit of sideways distance, against its sign: dx = 10 gives -6, then
        // held within _maxLean. Unlike the head, the body takes this angle at once, without
        // easing.
        const float lean = std::clamp(-dx * 0.6f, -_maxLean, _maxLean);
        _body->SetLocalRotation(_bodyRest * engine::math::Euler({0, 0, lean}));
    }
}
