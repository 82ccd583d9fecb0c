/*
 * Hangs an idle effect on the star at start, then on the first accepted touch pays out once and
 * destroys the whole object.
 */
#include "src/mechanics/switches/StarObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/Collider.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/config/GameObjectTags.h"
#include "src/game/audio/GameSound.h"
#include "src/player/effects/VFX.h"
#include "src/player/sausage/PlayerController.h"

namespace GameManagement {

void StarObject::Start() {
    const std::string& idle = Configs::Game.Get().CoinIdleParticles;
    if (idle.empty()) return;
    // The first child, when there is one, carries the particles, so they follow its movement
    // rather than just the root's.
    engine::Transform* parent = transform().childCount() > 0 ? transform().GetChild(0) : &transform();
    engine::Instantiate(engine::Template{idle}, parent);
}

void StarObject::OnTriggerEnter(engine::Collider& other) {
    if (_starIsCollected || !other.gameObject().CompareTag(GameObjectTags::BodyPart)) return;
    PlayerController* player = other.gameObject().GetComponentInParent<PlayerController>();
    // Only a bot is turned away here: a tagged body part with no PlayerController above it still
    // collects.
    if (player && player->IsBot()) return;
    // Set before the payout, so another body part entering afterwards cannot add the coins again.
    _starIsCollected = true;
    GameSettings& settings = Configs::Game.Get();
    engine::Vec3 at = transform().position();
    VFX::Emit(settings.StarPickUp, at);
    // Without a game service no coins are added, but the sound plays and the star still goes.
    if (IGameService* game = Services::Game()) game->AddCoins(_addCoinsCount, at);
    GameSound::PlaySound(settings.Audio_Coins);
    engine::Object::Destroy(&gameObject());
}

}  // namespace GameManagement

void GameManagement::StarObject::fields(engine::Fields& f) { f("_addCoinsCount", _addCoinsCount); }
