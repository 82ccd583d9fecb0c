/*
 * Picks the fork's mouth clip from two sources. Update polls the sausages and switches between
 * Idle and Wow, while the landing and defeat handlers set Happy or Sad, after which Update leaves
 * the face alone. Both paths go through Set, which drops repeated requests.
 */
#include "src/player/face/ForkMood.h"

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Rigidbody.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/player/fork/ForkController.h"
#include "src/player/sausage/PlayerController.h"

void ForkMood::Awake() {
    _fork = GetComponent<ForkController>();
}

void ForkMood::OnEnable() {
    if (_fork) _fork->OnForkAction.Subscribe(this, &ForkMood::OnLanded);
    ServicesEvents::OnDefeat.Subscribe(this, &ForkMood::OnDefeat);
    ServicesEvents::PlayerInitialized.Subscribe(this, &ForkMood::OnPlayerInitialized);
}

// Mirrors OnEnable and also drops the per-sausage subscriptions made since. After enabling again,
// only sausages announced from then on are heard.
void ForkMood::OnDisable() {
    if (_fork) _fork->OnForkAction.Unsubscribe(this, &ForkMood::OnLanded);
    ServicesEvents::OnDefeat.Unsubscribe(this, &ForkMood::OnDefeat);
    ServicesEvents::PlayerInitialized.Unsubscribe(this, &ForkMood::OnPlayerInitialized);
    for (auto& s : _sausages)
        if (s) s->OnLoseAction.Unsubscribe(this, &ForkMood::OnDefeat);
    _sausages.clear();
}

void ForkMood::OnPlayerInitialized(PlayerController* player, engine::Transform*) {
    // The player's death saddens the fork at once, not only when the level is given up.
    if (!player || player->IsBot()) return;
    // A sausage announced twice must not be subscribed twice.
    for (const auto& s : _sausages)
        if (s.Get() == player) return;
    player->OnLoseAction.Subscribe(this, &ForkMood::OnDefeat);
    _sausages.emplace_back(player);
}

void ForkMood::OnLanded(bool) {
    Set(Mood::Happy);
}

// Happy outranks Sad: a defeat after a landing keeps the smile, whereas a landing after a defeat
// still replaces the sad face.
void ForkMood::OnDefeat() {
    if (_mood != Mood::Happy) Set(Mood::Sad);
}

void ForkMood::Set(Mood mood) {
    // _mood starts as Idle, so without _played the first Set(Idle) would return here and the idle
    // clip would never start.
    if (mood == _mood && _played) return;
    _mood = mood;
    _played = true;
    if (!_mouth) return;
    const std::string& clip = mood == Mood::Wow     ? _wow
                              : mood == Mood::Happy ? _happy
                              : mood == Mood::Sad   ? _sad
                                                    : _idle;
    _mouth->Play(clip);
}

bool ForkMood::SausageComing() const {
    IGameService* game = Services::Game();
    if (!game) return false;
    for (PlayerController* p : game->PlayerControllers()) {
        if (!p || p->IsBot() || p->IsDead() || p->OnFork()) continue;
        engine::Rigidbody* centre = p->GetBodyCenterRigidbody();
        if (!centre) continue;
        // Near and fast are both needed: with the defaults, a sausage resting 3 units away does
        // not open the mouth, nor does one flying 10 units away.
        if (glm::length(centre->position() - transform().position()) <= _wowDistance &&
            glm::length(centre->velocity()) > _flightSpeed)
            return true;
    }
    return false;
}

void ForkMood::Update() {
    if (_mood == Mood::Happy || _mood == Mood::Sad) return;  // the level's end keeps its face
    if (SausageComing()) {
        _calmFor = 0;
        Set(Mood::Wow);
        return;
    }
    // A moment's calm before the mouth closes again, so that it does not flicker at the edge.
    _calmFor += engine::Time::deltaTime();
    // Only leaving Wow has to wait. With 0.1 s frames the mouth stays open for about four calm
    // frames, and one more approach restarts the count.
    if (_mood != Mood::Wow || _calmFor >= CALM_SECONDS) Set(Mood::Idle);
}

void ForkMood::fields(engine::Fields& f) {
    f("_mouth", _mouth)("_idle", _idle)("_wow", _wow)("_happy", _happy)("_sad", _sad);
    f("_wowDistance", _wowDistance)("_flightSpeed", _flightSpeed);
}
