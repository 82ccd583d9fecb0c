// CookingObject: the grill. The player's sausage lying on it cooks (the bar over the grill
// shows how far, the sausage takes on the cooked colour); off the grill it cools again.
// Leaving once past the green zone's start cooks it for good: the check mark shows, the
// cooked event fires (a level opens its way on) and the colour stays. With `_canKillPlayer`
// a sausage kept on past the red zone hops and frowns, and at the end of the scale it burns.
//
// The grill acts on the sausage that touched it, and only on the player's: a bot lying on
// it is neither cooked nor burnt.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"
#include "engine/physics/BodiesInside.h"

namespace engine {
class GameObject;
}
class CookingBar;
class PlayerController;

class CookingObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "CookingObject";
    static constexpr float SAD_EMOTE_TIME = 0.2f;
    void fields(engine::Fields& f);

    /// A collider of the sausage lies on the grill.
    bool IsCooking() const { return !_playerColliders.Empty(); }
    void Cooked();
    bool IsCooked() const { return _cooked; }
    float CookLerp() const { return _cookLerp; }
    PlayerController* Player() const { return _player.Get(); }

    engine::SceneEvent<> _onCookedEvent;

private:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;
    void Burn(PlayerController& player);

    float _cookTime = 0.4f;
    float _freezingTime = 2;
    bool _oneShotCook = false;
    bool _canKillPlayer = false;
    engine::Ref<engine::GameObject> _killPlayerParticles;
    bool _setPlayerCookColor = true;
    engine::Color _cookedPlayerColor{0.55f, 0.27f, 0.16f, 1};
    engine::Ref<engine::GameObject> _uiCanvasRoot;
    engine::Ref<CookingBar> _cookingBar;
    engine::Ref<engine::GameObject> _uiCheckMark;
    float _yellowZone = 0.3f, _greenZone = 0.5f, _redZone = 0.75f;

    engine::Ref<PlayerController> _player;
    engine::BodiesInside _playerColliders;
    bool _cooked = false;
    bool _burnt = false;  // the burn was dealt during this stay (a push instead of a death leaves it alive)
    float _cookLerp = 0;
    float _lastSadEmoteTime = -1e9f;
};
