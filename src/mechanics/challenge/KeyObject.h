// KeyObject: a key lying in a level, the currency of the chest room. At the start of the game
// it stays only where the level order gives the level a key not yet taken (CanShowKey); the
// first body part of the player's sausage (never a bot's) that enters it takes it: the HUD
// shows the keys, IGameService::AddKeys stores the key at once (the one path keys take), and
// the key bursts and is gone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/FieldsFwd.h"

class KeyObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "KeyObject";
    void fields(engine::Fields& f);

    bool Collected() const { return _starIsCollected; }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnStartGame();

    bool _starIsCollected = false;
    engine::EventToken _startToken;
};
