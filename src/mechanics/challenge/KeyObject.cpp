/*
 * Decides at the start of the game whether a level's key is present, then lets it be taken once.
 * Awake subscribes to the start event, whose handler either switches the object off or adds the
 * idle particles. A touch by the live player runs the whole pick-up and destroys the object.
 */
#include "src/mechanics/challenge/KeyObject.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"
#include "engine/physics/Collider.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/audio/GameSound.h"
#include "src/mechanics/challenge/PlayerOfBody.h"
#include "src/player/effects/VFX.h"
#include "src/ui/GameUI.h"

void KeyObject::fields(engine::Fields& f) { f("_starIsCollected", _starIsCollected); }

void KeyObject::Awake() { _startToken = ServicesEvents::OnStartGame.Subscribe(this, &KeyObject::OnStartGame); }

// Covers a key destroyed before the game starts, whose handler would otherwise stay subscribed.
void KeyObject::OnDestroy() { ServicesEvents::OnStartGame.Unsubscribe(_startToken); }

void KeyObject::OnStartGame() {
    ServicesEvents::OnStartGame.Unsubscribe(_startToken);
    ILevelsService* levels = Services::Levels();
    IGameService* game = Services::Game();
    // A missing service is treated as no key to show.
    if (!levels || !game || !levels->CanShowKey(game->Level())) {
        gameObject().SetActive(false);
        return;
    }
    const std::string& idle = Configs::Game.Get().KeyIdleParticles;
    if (!idle.empty()) engine::Instantiate(engine::Template{idle}, &transform());
}

void KeyObject::OnTriggerEnter(engine::Collider& other) {
    if (_starIsCollected || !PlayerOfBody::LivePlayer(other.gameObject())) return;
    // Several body parts can enter before the object is gone; the flag turns the later ones away.
    _starIsCollected = true;
    const engine::Vec3 at = transform().position();
    // The HUD gets the stored count before AddKeys raises it, with the gain apart: 4 stored keys
    // are passed as 4 and 1.
    if (GameUI* hud = Services::Screen<GameUI>()) hud->ShowKeys(Tavro::Storage::Storage::Data().Keys, 1);
    if (IGameService* game = Services::Game()) game->AddKeys(1);
    GameSettings& settings = Configs::Game.Get();
    VFX::Emit(settings.KeyPickup, at);
    GameSound::PlaySound(settings.Audio_Keys);
    engine::Object::Destroy(&gameObject());
}
