/*
 * Runs a fork from waiting to won. Trigger callbacks filter what comes in from above and over the
 * prongs, TryLand decides whether that sausage may stick, and the Landing routine plays the
 * effects, raises OnForkAction and straightens the fork. If no sausage is left off a fork, SetWin
 * asks the game for victory, and OnVictory then moves the fork to its winning place.
 * _sausageOnFork is read by the other forks too, through the _forks list that DelayedInit fills.
 */
#include "src/player/fork/ForkController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/Collider.h"
#include "src/core/GameplayEvents.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/Waits.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/audio/GameSound.h"
#include "src/player/camera/IGameCameras.h"
#include "src/player/face/EyeController.h"
#include "src/player/sausage/PlayerController.h"

using engine::Vec3;

void ForkController::fields(engine::Fields& f) {
    f("TopCenterPoint", _topCenterPoint)("LeftSide", LeftSide)("RightSide", RightSide)("Colliders",
                                                                                       Colliders);
    f("_winParticles", _winParticles)("_victoryParticles", _victoryParticles);
    f("_sausageParent", _sausageParent)("_funnelObject", _funnelObject);
    f("CurrentSizeType", CurrentSizeType)("LeftEye", LeftEye)("RightEye", RightEye)("Mouth", Mouth);
    f("_prongsHalfWidth", _prongsHalfWidth);
}

// ---- Start-up ----------------------------------------------------------------------------

void ForkController::Awake() {
    _animator = GetComponent<engine::Animator>();
}

void ForkController::Start() {
    if (_funnelObject) _funnelObject->SetActive(false);
}

void ForkController::OnEnable() {
    // OnDisable leaves this subscription in place, so the flag stops a second enable from
    // subscribing twice.
    if (!_waitingForPlayer) {
        ServicesEvents::PlayerInitialized.Subscribe(this, &ForkController::OnPlayerInitialized);
        _waitingForPlayer = true;
    }
    StartRoutine(DelayedInit());
}

void ForkController::OnDisable() {
    StopAllRoutines();
}

void ForkController::OnDestroy() {
    if (_waitingForPlayer)
        ServicesEvents::PlayerInitialized.Unsubscribe(this, &ForkController::OnPlayerInitialized);
    // This subscription exists only between SetWin and OnVictory.
    if (_victoryToken) ServicesEvents::OnVictory.Unsubscribe(_victoryToken);
    // Landing and SetWin move these copies out of the fork's hierarchy, so destroying the fork
    // would not take them along.
    if (_victory) engine::Object::Destroy(_victory.Get());
    if (_win) engine::Object::Destroy(_win.Get());
}

void ForkController::OnPlayerInitialized(PlayerController*, engine::Transform* bodyCentre) {
    // Even a call with no body centre uses up the one subscription; the eyes then keep the target
    // they had.
    if (bodyCentre) {
        if (LeftEye) LeftEye->target = bodyCentre;
        if (RightEye) RightEye->target = bodyCentre;
    }
    SetFaceActive(Tavro::Storage::Storage::Data().ShowFaces);
    // Only the first initialised sausage counts.
    ServicesEvents::PlayerInitialized.Unsubscribe(this, &ForkController::OnPlayerInitialized);
    _waitingForPlayer = false;
}

engine::Routine ForkController::DelayedInit() {
    co_await WaitForPhysicsSteps(10);
    engine::Transform* parent = transform().childCount() > 0 ? transform().GetChild(0) : &transform();
    // The copies are made ahead of time and kept inactive, so that Landing and SetWin only have to
    // switch them on.
    auto copy = [parent](engine::GameObject* original) -> engine::GameObject* {
        if (!original) return nullptr;
        engine::GameObject* made = engine::Instantiate(*original, parent);
        if (made) made->SetActive(false);
        return made;
    };
    _victory = copy(_victoryParticles.Get());
    _win = copy(_winParticles.Get());
    if (IGameCameras* cameras = GameCamerasRegistry::Current()) cameras->InitLongLevelCamera(this);
    GameplayEvents::ForkInitialized.Raise(&transform());
    // Until this list is filled, AnyOtherForkEmpty answers false. The list includes this fork
    // itself, which that method skips.
    _forks.clear();
    for (ForkController* fork : engine::FindObjectsOfType<ForkController>()) _forks.push_back(fork);
}

void ForkController::SetFaceActive(bool active) {
    if (Mouth) Mouth->SetActive(active);
    if (LeftEye) LeftEye->gameObject().SetActive(active);
    if (RightEye) RightEye->gameObject().SetActive(active);
}

// ---- Eyes --------------------------------------------------------------------------------

PlayerController* ForkController::NearestFreeSausage() const {
    // Null when there is no game service or no living, free player sausage with a body centre.
    IGameService* game = Services::Game();
    if (!game) return nullptr;
    PlayerController* best = nullptr;
    float bestDistance = 0;
    Vec3 here = transform().position();
    for (PlayerController* p : game->PlayerControllers()) {
        if (!p || !p->IsAlive() || p->IsBot() || p->OnFork() || !p->GetBodyCenterTransform()) continue;
        float d = glm::length(p->GetBodyCenterTransform()->position() - here);
        if (!best || d < bestDistance) {  // strict: the first in list order wins a tie
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

void ForkController::Update() {
    PlayerController* nearest = NearestFreeSausage();
    if (!nearest) return;
    float d = glm::length(nearest->GetBodyCenterTransform()->position() - transform().position());
    float k = engine::Time::deltaTime() * 15;
    // Pupils widen as the sausage nears: the goal is 100 at distance 0, 50 at 10 and 0 at 20.
    // Farther away it is negative, which EyeController clamps to 0. With no free sausage the size
    // stays as it was.
    for (EyeController* eye : {LeftEye.Get(), RightEye.Get()})
        if (eye) eye->pupilSize = engine::math::Lerp(eye->pupilSize, (20 - d) * 5, k);
}

// ---- Landing -----------------------------------------------------------------------------

bool ForkController::ComesFromAbove(const Vec3& point) const {
    if (!_topCenterPoint) return false;
    // Compares the direction from the top point with that point's own up axis, so the test turns
    // with a tilted fork. A point exactly on the top point has no direction and is refused.
    Vec3 d = point - _topCenterPoint->position();
    float length = glm::length(d);
    if (length <= 0) return false;
    return glm::dot(d / length, _topCenterPoint->up()) > LANDING_MIN_DOT;
}

bool ForkController::AnyOtherForkEmpty() const {
    return std::any_of(_forks.begin(), _forks.end(), [this](const engine::Ref<ForkController>& f) {
        return f && f.Get() != this && !f->_sausageOnFork;
    });
}

// Prefers the first solid collider; a trigger is returned only when the fork has no solid one, and
// null when it has none at all.
engine::Collider* ForkController::OwnCollider() const {
    auto colliders = gameObject().GetComponents<engine::Collider>();
    for (engine::Collider* c : colliders)
        if (!c->isTrigger()) return c;
    return colliders.empty() ? nullptr : colliders.front();
}

bool ForkController::OverProngs(const Vec3& point) const {
    // A half width of zero or less switches the test off. Otherwise the point is measured along
    // the fork's local x axis, so the limit follows its position and rotation.
    if (_prongsHalfWidth <= 0) return true;
    return std::abs(transform().InverseTransformPoint(point).x) <= _prongsHalfWidth;
}

void ForkController::OnTriggerEnter(engine::Collider& other) {
    Vec3 at = other.transform().position();
    if (!ComesFromAbove(at)) return;
    if (!OverProngs(at)) {
        // Came down beside the prongs: it lands only if it gets over them while still inside.
        _grazing.emplace_back(&other);
        return;
    }
    TryLand(other);
}

void ForkController::OnTriggerStay(engine::Collider& other) {
    auto it = std::find_if(_grazing.begin(), _grazing.end(),
                           [&](const engine::Ref<engine::Collider>& c) { return c.Get() == &other; });
    // Only colliders that OnTriggerEnter noted are looked at again. One that came in from below
    // was never noted, so it cannot land later in the same stay.
    if (it == _grazing.end()) return;
    Vec3 at = other.transform().position();
    if (!OverProngs(at) || !ComesFromAbove(at)) return;
    // Removed before the attempt, so a landing that TryLand refuses is not tried again on the next
    // step.
    _grazing.erase(it);
    TryLand(other);
}

void ForkController::OnTriggerExit(engine::Collider& other) {
    // Also sweeps out references whose collider no longer exists.
    std::erase_if(_grazing, [&](const engine::Ref<engine::Collider>& c) { return !c || c.Get() == &other; });
}

void ForkController::TryLand(engine::Collider& other) {
    engine::Transform* parent = other.transform().parent();
    if (!parent) return;
    PlayerController* sausage = parent->GetComponent<PlayerController>();
    if (_sausageOnFork && sausage && sausage->IsBot()) return;
    // A taken fork accepts another sausage only when no other known fork is empty. With forks A
    // and B and a sausage on A, a second one is refused by A until B is taken too.
    if (_sausageOnFork && AnyOtherForkEmpty()) return;
    // The OnFork test lets one body part do the landing; the sausage's other parts that touch
    // afterwards are turned away here. The sizes must match as well.
    if (!sausage || sausage->OnFork() || sausage->CurrentSizeType != CurrentSizeType) return;

    _sausageOnFork = true;
    GameSound::PlaySound(Configs::Game.Get().Audio_Sausage_OnAFork);
    // The last argument is the fork's downward direction, in world space.
    sausage->StickBodyPartOnFork(&other, OwnCollider(), -transform().up());
    StartRoutine(Landing(sausage));
    if (LeftSide) LeftSide->SetEnabled(false);
    if (RightSide) RightSide->SetEnabled(false);
}

// The reference is taken by value because the routine outlives TryLand's call, and it is tested
// again after the first wait.
engine::Routine ForkController::Landing(engine::Ref<PlayerController> sausage) {
    const GameSettings& settings = Configs::Game.Get();
    _landed = sausage;
    // The perfect sign depends on horizontal distance alone, between the fork's origin and the
    // sausage's body centre. It removes itself after 3 seconds.
    if (sausage && sausage->GetBodyCenterTransform() && !settings.PerfectPrefab.empty() &&
        std::abs(transform().position().x - sausage->GetBodyCenterTransform()->position().x) <
            settings.PerfectWinDisance) {
        engine::GameObject* sign =
            engine::Instantiate(engine::Template{settings.PerfectPrefab},
                                transform().position() + settings.PerfectOffset, engine::Quat(1, 0, 0, 0));
        if (sign) engine::Object::Destroy(sign, 3);
    }
    transform().SetParent(nullptr, true);
    // A bot's landing costs the player the game, where a player's own landing gets the camera
    // shake and particles.
    if (sausage && sausage->IsBot()) {
        if (PlayerController* player = PlayerController::Instance) player->LoseGame();
    } else {
        GameplayEvents::Shake(0.4f, 2, 15);
        if (_winParticles) {
            _winParticles->transform().SetParent(nullptr, true);
            _winParticles->SetActive(true);
        }
    }
    co_await engine::NextFrame();

    if (_win) {
        _win->transform().SetParent(nullptr, true);
        _win->SetActive(true);
    }
    // Counted once, a frame after the landing, and kept through the waits below. With three
    // sausages and two on forks it is false; the third one's own landing makes a new count.
    // Without a game service it stays true.
    bool lastSausage = true;
    if (IGameService* game = Services::Game())
        for (PlayerController* p : game->PlayerControllers())
            if (p && !p->OnFork()) lastSausage = false;
    if (sausage && _sausageParent) sausage->transform().SetParent(_sausageParent.Get(), true);
    OnForkAction.Raise(lastSausage);
    // The stick time is spent twice, first waiting and then turning, so at 0.5 the win comes about
    // one second after the landing.
    co_await engine::GameSeconds(settings.SausageStickTime);

    // Straighten up with the sausage on.
    float t = 0;
    // Each pass blends from the current rotation, not the starting one, so the turn speeds up
    // beyond a linear one: with steps of t = 0.1, 0.2, 0.3 the share left is 0.9, 0.72, 0.504. At
    // t = 1 the fork is exactly upright. A stick time of zero still takes one second here.
    while (t < 1) {
        float stick = settings.SausageStickTime > 0 ? settings.SausageStickTime : 1;
        t = std::min(1.0f, t + engine::Time::deltaTime() / stick);
        transform().SetRotation(engine::math::Lerp(transform().rotation(), engine::Quat(1, 0, 0, 0), t));
        co_await engine::NextFrame();
    }
    if (lastSausage) SetWin();
}

// ---- The win -----------------------------------------------------------------------------

void ForkController::SetWin() {
    // Subscribed before Victory() is called, so an OnVictory raised inside that call is heard.
    // Forks that never reach SetWin do not listen and stay where they are. The token check keeps
    // it to one subscription if SetWin runs again.
    if (!_victoryToken)
        _victoryToken = ServicesEvents::OnVictory.Subscribe(this, [this](bool) { OnVictory(); });
    if (IGameCameras* cameras = GameCamerasRegistry::Current()) cameras->VictoryCamera(0, this);
    if (IGameService* game = Services::Game()) game->Victory();
    if (_victory) {
        _victory->transform().SetParent(nullptr, true);
        _victory->SetActive(true);
    }
}

void ForkController::OnVictory() {
    ServicesEvents::OnVictory.Unsubscribe(_victoryToken);  // one-shot
    _victoryToken = {};
    // Fork and sausage return to normal size together; _landed is the latest sausage to stick to
    // this fork.
    if (CurrentSizeType == SizeType::Reduce) {
        transform().SetLocalScale(Vec3(1));
        if (_landed) _landed->ApplySize(SizeType::Default, true, true);
    }
    transform().SetPosition(Configs::Game.Get().ForkWinPosition);
    if (_animator) _animator->SetBool(ROTATE_BOOL, true);
    // Update and SetFaceActive test both eye references before using them.
    if (LeftEye) engine::Object::Destroy(LeftEye.Get());
    if (RightEye) engine::Object::Destroy(RightEye.Get());
    win = true;
}
