/*
 * Handles one pick-up: checks who touched the ball, plays the effect and sound, adds to the
 * sausage's PowerSausage count and removes the ball. A touch that fails a check changes nothing,
 * so the ball can still be collected later.
 */
#include "src/mechanics/power/PowerBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "src/core/config/Configs.h"
#include "src/core/config/GameObjectTags.h"
#include "src/game/audio/GameSound.h"
#include "src/mechanics/power/PowerSausage.h"
#include "src/player/effects/VFX.h"
#include "src/player/sausage/PlayerController.h"

void PowerBall::OnTriggerEnter(engine::Collider& other) {
    if (_starIsCollected || !other.gameObject().CompareTag(GameObjectTags::BodyPart)) return;
    PlayerController* player = other.gameObject().GetComponentInParent<PlayerController>();
    if (!player || player->IsBot()) return;
    PowerSausage* power = player->GetComponent<PowerSausage>();
    if (!power) return;
    // Set only once every check has passed, and before the reward, so a second body part entering
    // before the ball is gone does not count again.
    _starIsCollected = true;
    GameSettings& settings = Configs::Game.Get();
    VFX::Emit(settings.StarPickUp, transform().position());
    GameSound::PlaySound(settings.Audio_Coins);
    power->AddPowerBall(_addPowerCount);
    engine::Object::Destroy(&gameObject());
}

void PowerBall::fields(engine::Fields& f) { f("_addPowerCount", _addPowerCount)("_starIsCollected", _starIsCollected); }
