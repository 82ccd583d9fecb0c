/*
 * Runs a cycle of catch, hold, launch and reload from trigger callbacks and the fixed step, with
 * stay and jump as its state. OnTriggerEnter takes the sausage, starts the countdown in _Time and
 * turns the shell off; FixedUpdate pins the parts until the countdown is spent, then calls Launch.
 * Launch ends the hold, which lets OnTriggerExit start the delayed Reload. Both trigger callbacks
 * call CancelReload first, so one reload at most is pending.
 */
#include "src/mechanics/launchers/toasterJump.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "src/core/Debug.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/game/audio/GameSound.h"
#include "src/game/feedback/Haptics.h"
#include "src/player/face/EyeController.h"
#include "src/player/sausage/PlayerController.h"

namespace GameManagement {

using engine::Vec3;

namespace {
constexpr const char* COOK = "cook";
constexpr const char* SLOT_PREFIX = "Slot";
// Stops a float sum of steps from leaving a sliver of hold time and one step too many.
constexpr float TIME_EPSILON = 1e-5f;
}  // namespace

void toasterJump::methods(engine::Methods<toasterJump>& m) { m("Reload", &toasterJump::Reload); }

// The search starts at the collider's parent, so a collider at the root of its hierarchy yields
// null and is ignored by both trigger callbacks.
PlayerController* toasterJump::SausageOf(engine::Collider& c) {
    engine::Transform* parent = c.transform().parent();
    return parent ? parent->gameObject().GetComponentInParent<PlayerController>() : nullptr;
}

void toasterJump::Awake() {
    // Works once: the first event gives the eyes their target, then the handler drops its own
    // subscription and clears the token, so OnDestroy has nothing left to unsubscribe.
    _playerInitialized = ServicesEvents::PlayerInitialized.Subscribe(
        this, [this](PlayerController*, engine::Transform* bodyCentre) {
            for (auto& eye : _eyes)
                if (eye) eye->target = bodyCentre;
            ServicesEvents::PlayerInitialized.Unsubscribe(_playerInitialized);
            _playerInitialized = {};
        });
}

void toasterJump::OnDestroy() {
    if (_playerInitialized) ServicesEvents::PlayerInitialized.Unsubscribe(_playerInitialized);
    _playerInitialized = {};
}

void toasterJump::OnTriggerEnter(engine::Collider& other) {
    if (stay) return;  // a second entry while holding is ignored
    PlayerController* sausage = SausageOf(other);
    if (!sausage || sausage->IsDead() || sausage->OnFork()) return;
    // Back before the toaster was ready again: the pending reload would switch the shell on
    // round the sausage and end its hold half way.
    CancelReload();
    player = sausage;
    stay = true;
    jump = false;
    // A Timer of 0 skips the hold: the next fixed step launches without pinning.
    _Time = Timer;
    SetShell(false);
}

void toasterJump::OnTriggerExit(engine::Collider& other) {
    // Pinning can carry a part across the trigger's edge; such an exit must not start a reload,
    // which would bring the shell back during the hold.
    if (Holding()) return;
    if (!SausageOf(other)) return;
    // One reload, half a second after the last part left.
    CancelReload();
    _reload = StartRoutine(ReloadLater());
}

void toasterJump::FixedUpdate() {
    PlayerController* sausage = player.Get();
    // With Timer = 1 and steps of 0.25 s, four steps pin the parts and the fifth launches.
    if (_Time > TIME_EPSILON) {
        _Time -= engine::Time::fixedDeltaTime();
        if (sausage) PinParts(*sausage);
        if (anim) anim->SetBool(COOK, true);
        return;
    }
    if (stay && !jump && sausage) Launch(*sausage);
}

void toasterJump::PinParts(PlayerController& sausage) {
    std::vector<engine::Transform*> slots;
    // Direct children only, matched by the start of their name. Their order among the children
    // decides which part each one takes, not any number in the name.
    for (engine::Transform* child : transform().children())
        if (child->gameObject().name.rfind(SLOT_PREFIX, 0) == 0) slots.push_back(child);
    const auto& parts = sausage.BodyParts();
    // Tested before the return below, so a toaster with no slots at all warns too, once.
    if (slots.size() < parts.size() && !_warnedSlots) {
        Debug::LogWarning("toasterJump " + gameObject().name + ": " + std::to_string(slots.size()) +
                          " slots for " + std::to_string(parts.size()) + " body parts; the rest follow the line");
        _warnedSlots = true;
    }
    if (slots.empty()) return;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        engine::Rigidbody* part = parts[i].Get();
        if (!part) continue;
        Vec3 at;
        if (i < slots.size()) {
            at = slots[i]->position();
        } else if (slots.size() >= 2) {
            // Past the last slot the line of slots goes on at its last spacing.
            Vec3 last = slots.back()->position();
            // With three slots at x = 0, 1 and 2, part 4 gets 2 + 1 * (4 - 3 + 1) = 4.
            Vec3 step = last - slots[slots.size() - 2]->position();
            at = last + step * float(i - slots.size() + 1);
        } else {
            at = slots.front()->position();
        }
        part->SetPosition(at);
        // Cleared at every step, so speed picked up between steps does not build up over the hold.
        part->SetVelocity(Vec3(0));
    }
}

void toasterJump::Launch(PlayerController& sausage) {
    Vec3 forward = transform().forward();
    Vec3 centre = sausage.Position();
    sausage.Move(bounceMagnitude, centre, {forward.x, forward.y});
    // These two flags end Holding(), so the exits that follow count and FixedUpdate cannot launch
    // twice. The shell stays off until Reload.
    stay = false;
    jump = true;
    if (anim) anim->SetBool(COOK, false);
    if (particle) particle->Play();
    GameSound::PlaySound(Configs::Game.Get().Audio_Toaster);
    Haptics::Play(Haptics::MediumImpact);
}

void toasterJump::SetShell(bool on) {
    // The solid shell only: the catching trigger stays on.
    for (engine::Collider* c : gameObject().GetComponentsInChildren<engine::Collider>(true))
        if (!c->isTrigger()) c->SetEnabled(on);
}

void toasterJump::CancelReload() {
    if (_reload) StopRoutine(_reload);
    _reload.Reset();
}

engine::Routine toasterJump::ReloadLater() {
    co_await engine::GameSeconds(RELOAD_DELAY);
    Reload();
}

void toasterJump::Reload() {
    for (engine::Collider* c : gameObject().GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(true);
    stay = false;
    // Stays true until the next catch, so Launched() still holds after the reload.
    jump = true;
}

}  // namespace GameManagement

void GameManagement::toasterJump::fields(engine::Fields& f) {
    f("_eyes", _eyes)("player", player)("anim", anim)("particle", particle);
    f("bounceMagnitude", bounceMagnitude)("Timer", Timer);
}
