// PlayerController: the sausage's contacts with the world. Sticking to the fork (the winning
// move, started by the fork), hanging on hooks until the next swipe, hits with sound, shake
// and vibration, death on hazards, near-miss faces and the one carried target object.
#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "src/core/DelayedCall.h"
#include "src/core/GameplayEvents.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/game/audio/GameSound.h"
#include "src/game/feedback/Haptics.h"
#include "src/player/effects/VFX.h"
#include "src/player/face/EyeController.h"
#include "src/player/sausage/PlayerController.h"
#include "src/player/sausage/SausageRemains.h"
#include "engine/render/TubeRenderer.h"

using engine::Vec3;

namespace {
// Prefers the body the collider is attached to and otherwise searches its object and parents. The
// result can be null, so callers check it.
engine::Rigidbody* BodyOf(engine::Collider* c) {
    if (!c) return nullptr;
    if (engine::Rigidbody* rb = c->attachedRigidbody()) return rb;
    return c->gameObject().GetComponentInParent<engine::Rigidbody>();
}

void Shake(float duration, float amplitude, float frequency) {
    GameplayEvents::Shake(duration, amplitude, frequency);
}
}  // namespace

void PlayerController::SetPowered(bool on) {
    // Listeners hear changes only, which lets callers switch power off without asking first. The
    // flag is set before the event, so a listener that queries it sees the new state.
    if (_powered == on) return;
    _powered = on;
    if (on)
        OnPowerOn.Raise();
    else
        OnPowerOff.Raise();
}

// ---- The fork ----------------------------------------------------------------------------

void PlayerController::StickBodyPartOnFork(engine::Collider* part, engine::Collider* forkCollider,
                                           const Vec3& down) {
    // The first part to land decides; later parts of the same sausage change nothing.
    if (onFork) return;
    if (_hook) {  // the fork wins over a hook
        float releasedAt = _hookReleaseTime;
        // Must come before the pinning below: LetGo makes a hooked part dynamic again, and if the
        // same part has landed, that would undo the fork's pin.
        LetGo({0, 0});
        _hookReleaseTime = releasedAt;  // only a swipe starts the dead zone
    }
    const GameSettings& settings = Configs::Game.Get();
    engine::Rigidbody* body = BodyOf(part);
    // Lets the pinned part sink onto the prongs without being pushed back out; the ignored pair is
    // this part and this collider only.
    if (part && forkCollider) engine::Physics::IgnoreCollision(*part, *forkCollider);
    if (body) {
        // A kinematic part is held against gravity and the pull of the joints, and moves only as
        // the stick animation tells it.
        body->SetIsKinematic(true);
        BodyPartStickAnimation(body, settings.SausageStickTime, down * settings.SausageStickDisance);
    }
    onFork = true;
    _stickedOnFork = true;
    if (part) VFX::Emit(settings.SausageForkTouch, part->transform().position());
    if (!IsBot()) Haptics::Play(Haptics::HeavyImpact);
    // The body hangs freely from the pinned part.
    for (auto& p : _bodyParts)
        if (p)
            p->SetConstraints(
                engine::RigidbodyConstraints(int(p->constraints()) & ~int(engine::FreezeRotation)));
    // The eyes keep their last look and stop following.
    if (EyeLeft) engine::Object::Destroy(EyeLeft.Get());
    if (EyeRight) engine::Object::Destroy(EyeRight.Get());
    // Told last, so the service meets a sausage that is already pinned and marked as on the fork.
    if (IGameService* game = Services::Game()) game->SausageOnFork(this);
}

void PlayerController::BodyPartStickAnimation(engine::Rigidbody* part, float duration, Vec3 movement) {
    // Comes before the winning mouth, because it plays an idle mouth of its own, even when no near
    // miss was running.
    EndNearMiss();
    SetPowered(false);
    PlayMouth(MouthWinAnimations);
    float scale = CurrentSizeType == SizeType::Reduce ? Configs::Game.Get().ReduceSize : 1.0f;
    _stick.part = part;
    _stick.start = part->position();
    // A small sausage sinks less: a movement of 0.4 with a ReduceSize of 0.5 becomes 0.2.
    _stick.end = _stick.start + movement * scale;
    _stick.t = 0;
    _stick.duration = duration;
}

void PlayerController::StepStickAnimation() {
    // A duration of 0 stops here before the division below, and the part stays where it landed.
    // The part is kept after the last step, since RelaxSkin finds the pinned part through it.
    if (!_stick.part || _stick.t >= _stick.duration) return;
    // Advances by physics steps and is capped, so the last step ends exactly on the target: 0.05
    // seconds at steps of 0.02 runs through 0.02, 0.04 and 0.05.
    _stick.t = std::min(_stick.t + engine::Time::fixedDeltaTime(), _stick.duration);
    _stick.part->MovePosition(engine::math::Lerp(_stick.start, _stick.end, _stick.t / _stick.duration));
}

// ---- Hooks -------------------------------------------------------------------------------

bool PlayerController::HangOn(engine::Collider* part, engine::Component* holder, bool pinPart,
                              std::function<void(engine::Vec2 push)> onLetGo) {
    // One hold at a time. A refusal changes nothing, so the caller must check the result before
    // treating the sausage as held.
    if (_hook) return false;
    // Just flung off a hook: no catching one again at once (real time, so slow motion does not stretch it).
    if (engine::Time::realtimeSinceStartup() - _hookReleaseTime < DEAD_ZONE_HOOK_TIME) return false;
    _hook = true;
    if (pinPart)
        if (engine::Rigidbody* body = BodyOf(part)) body->SetIsKinematic(true);
    // Remembered so that LetGo frees only a part that was pinned here.
    _hangPinned = pinPart;
    _hangHolder = holder;
    _hookPart = part;
    _onLetGo = std::move(onLetGo);
    return true;
}

void PlayerController::LetGoOf(engine::Component* holder) {
    // Only the current holder can end the hold; a late call from an earlier one is ignored.
    if (!_hook || !holder || _hangHolder.Get() != holder) return;
    float releasedAt = _hookReleaseTime;
    LetGo({0, 0});
    _hookReleaseTime = releasedAt;  // only a swipe starts the dead zone
}

void PlayerController::LetGo(const engine::Vec2& push) {
    _hangLocked = false;
    if (_hangPinned)
        if (engine::Rigidbody* body = BodyOf(_hookPart)) body->SetIsKinematic(false);
    // The callback is taken out and the hold cleared before it runs, so it sees a free sausage and
    // can't be run twice by a nested LetGo.
    std::function<void(engine::Vec2)> onLetGo = std::move(_onLetGo);
    // Read before the reference is reset. The callback of a destroyed holder is dropped, as it may
    // reach into that holder.
    bool holderAlive = _hangHolder.Get() != nullptr;
    _onLetGo = nullptr;
    _hangHolder.Reset();
    _hangPinned = false;
    // Stamped on every release; callers that aren't a swipe put the old time back afterwards.
    _hookReleaseTime = engine::Time::realtimeSinceStartup();
    _hook = false;
    if (onLetGo && holderAlive) onLetGo(push);
}

// ---- Hits --------------------------------------------------------------------------------

void PlayerController::PlayHitSound(float speed) {
    GameSettings& settings = Configs::Game.Get();
    float now = engine::Time::time();
    // Limits shake and vibration along with the sound. A skipped hit doesn't restart the wait, so
    // steady knocking is still heard once per interval.
    if (now - _lastHitSoundTime < settings.TimeBetweenSounds) return;
    // Tested from the hardest down: with thresholds of 10 and 5, a speed of 12 is hard, 7 medium
    // and 3 soft. A soft hit makes a sound but neither shakes nor vibrates.
    if (speed >= settings.PartMagnitudeForHighSound) {
        GameSound::PlaySound(settings.Audio_Sausage_HardHit);
        Shake(0.2f, 1, 10);
        Haptics::PlayLimited(Haptics::MediumImpact);
    } else if (speed >= settings.PartMagnitudeForMiddleSound) {
        GameSound::PlaySound(settings.Audio_Sausage_MediumHit);
        Shake(0.2f, 0.5f, 10);
        Haptics::PlayLimited(Haptics::LightImpact);
    } else {
        GameSound::PlaySound(settings.Audio_Sausage_SoftHit);
    }
    _lastHitSoundTime = now;
}

// ---- Death -------------------------------------------------------------------------------

void PlayerController::KillPlayer(const Vec3& force, engine::Rigidbody* nearRigidbody, bool finish) {
    // Bots are never initialised by the game service; their deaths still count.
    if (IsPowered() || (!_inited && !IsBot())) return;
    // In this mode a hazard only shoves the body it touched; the sausage isn't marked dead, so it
    // can be shoved again.
    if (Configs::Remote.Get().Data.ForceInsteadDeath) {
        if (nearRigidbody) nearRigidbody->AddForce(force, engine::ForceMode::Impulse);
        return;
    }
    if (_isDead) return;
    // Set before anything is raised or spawned, so a second hazard contact can't start another
    // death.
    _isDead = true;

    if (!IsBot()) {
        // With finish set the death doesn't cost the level: no loss is raised here, and the
        // delayed call reports a victory instead of a defeat.
        if (!finish) OnLoseAction.Raise();
        // The sausage is switched off below; the timer lives on an object of its own.
        engine::Ref<PlayerController> self(this);
        DelayedCall::Schedule(
            [self, finish] {
                // The sausage may be destroyed during the half second, for example with its level.
                if (!self) return;
                if (finish)
                    self->LoseWinGame();
                else
                    self->LoseGame();
            },
            0.5f, gameObject().scene());
        Haptics::Play(Haptics::HeavyImpact);
    }

    // Needs the skin and the parts as they are now, so it runs before the object is switched off
    // at the end.
    ShowCut(nearRigidbody);

    const GameSettings& settings = Configs::Game.Get();
    if (settings.sausageBoomEnabled && !settings.sausageBoomPrefab.empty()) {
        Vec3 at = Position();
        float z = GetBodyCenterTransform() ? GetBodyCenterTransform()->eulerAngles().z : 0;
        if (engine::GameObject* boom = engine::Instantiate(engine::Template{settings.sausageBoomPrefab})) {
            Vec3 own = boom->transform().eulerAngles();
            // Takes only the z angle from the body, its turn in the play plane; x and y stay as
            // the prefab has them.
            boom->transform().SetPositionAndRotation(at, engine::math::Euler({own.x, own.y, z}));
        }
        if (!settings.sausageBoomEffectPrefab.empty())
            if (engine::GameObject* effect =
                    engine::Instantiate(engine::Template{settings.sausageBoomEffectPrefab}))
                effect->transform().SetPosition(at);
    }
    gameObject().SetActive(false);
}

void PlayerController::ShowCut(engine::Rigidbody* nearRigidbody) {
    // Where it was cut: the part the hazard touched, else the body centre.
    int cut = _bodyParts.size() > 2 ? 2 : 0;
    for (std::size_t i = 0; i < _bodyParts.size(); ++i)
        if (nearRigidbody && _bodyParts[i].Get() == nearRigidbody) cut = int(i);
    // With no parts the index 0 fails this test, and the cut falls back to Position().
    engine::Rigidbody* part = cut < int(_bodyParts.size()) ? _bodyParts[std::size_t(cut)].Get() : nullptr;
    Vec3 at = part ? part->position() : Position();
    GameSettings& settings = Configs::Game.Get();
    VFX::Emit(settings.SausageCut, at);
    if (!IsBot()) {
        GameSound::PlaySound(settings.Audio_Sausage_HardHit);
        Shake(0.35f, 1.6f, 14);
    }
    // The skin splits there and its halves fly apart; the bodies go off below as always.
    if (auto* skin = dynamic_cast<engine::TubeRenderer*>(_renderer.Get())) {
        std::vector<Vec3> points = skin->CurrentPoints();
        // Near an end the cut moves inwards, so both halves read as pieces of sausage.
        int n = int(points.size());
        // The part's index serves as the point index. With 7 points, cut 0 moves to 2 and cut 6 to
        // 5, leaving at least two points beyond the cut. Shorter skins allow 1 to n - 1, and the
        // inner max keeps the upper bound from falling below the lower one, which clamp requires.
        int cutPoint = n >= 4 ? std::clamp(cut, 2, n - 2) : std::clamp(cut, 1, std::max(1, n - 1));
        SausageRemains::Spawn(*skin, points, cutPoint, gameObject().scene());
    }
}

void PlayerController::LoseGame() {
    PlayMouth(MouthLoseAnimations);
    if (IGameService* game = Services::Game()) game->Defeat();
}

void PlayerController::LoseWinGame() {
    if (IGameService* game = Services::Game()) game->Victory();
}

// ---- Near misses -------------------------------------------------------------------------

void PlayerController::StartNearMiss(engine::Transform* target) {
    SetLookTransform(target);
    PlayMouth(MouthLoseAnimations, MOUTH_NEARMISS_ANIM_ID);
    _isNearMiss = true;
}

void PlayerController::EndNearMiss() {
    // The eyes go back to following the fork.
    SetLookTransform(_forkTransform);
    PlayMouth(MouthIdleAnimations);
    _isNearMiss = false;
}

// ---- Carried target objects --------------------------------------------------------------

bool PlayerController::Carry(engine::Transform* item, const std::string& place, float offset) {
    engine::Transform* centre = GetBodyCenterTransform();
    // One item at a time; on refusal the item isn't touched.
    if (_isCarrying || !item || !centre) return false;
    item->SetParent(centre, true);
    // The offset is given in hundredths of a local unit: 50 puts the item 0.5 along the centre's z
    // axis.
    item->SetLocalPosition({0, 0, offset / 100});
    item->SetLocalRotation(engine::math::Euler({0, 90, 90}));
    _carried = item;
    _carriedPlace = place;
    _isCarrying = true;
    return true;
}

engine::Transform* PlayerController::DropAt(const std::string& place) {
    // Yields the item only at the place named when it was picked up; elsewhere it stays carried.
    if (!_isCarrying || !_carried || _carriedPlace != place) return nullptr;
    // Only the flag is cleared: the item is still a child of the body centre, and the caller has
    // to move it to its new parent.
    _isCarrying = false;
    return _carried.Get();
}
