/*
 * Waits for the first sausage that is not a bot, then relays its size changes to two scene events.
 * Start subscribes to PlayerInitialized, and that handler swaps the subscription for one on the
 * player's OnSizeChanged.
 */
#include "src/mechanics/size/OnSizeChangedObject.h"

#include "engine/data/FieldCodecs.h"
#include "src/core/ServicesEvents.h"
#include "src/player/sausage/PlayerController.h"

void OnSizeChangedObject::Start() {
    _initToken = ServicesEvents::PlayerInitialized.Subscribe(
        this, [this](PlayerController* p, engine::Transform* t) { OnPlayerInitialized(p, t); });
    _waiting = true;
}

void OnSizeChangedObject::OnPlayerInitialized(PlayerController* player, engine::Transform*) {
    // Bots are initialised through the same moment; only the player's size counts.
    if (!player || player->IsBot()) return;
    // One player is enough; staying subscribed would let a later one overwrite _player and
    // _sizeToken.
    ServicesEvents::PlayerInitialized.Unsubscribe(_initToken);
    _waiting = false;
    _player = player;
    _sizeToken = player->OnSizeChanged.Subscribe(this, [this](SizeType type) { OnSizeChanged(type); });
}

void OnSizeChangedObject::OnSizeChanged(SizeType type) {
    // Every type other than Default counts as reduced.
    if (type == SizeType::Default)
        OnDefaultSize.Invoke();
    else
        OnReduseSize.Invoke();
}

void OnSizeChangedObject::OnDestroy() {
    if (_waiting) ServicesEvents::PlayerInitialized.Unsubscribe(_initToken);
    // The reference is null if no player was ever initialised.
    if (PlayerController* p = _player.Get()) p->OnSizeChanged.Unsubscribe(_sizeToken);
}

void OnSizeChangedObject::fields(engine::Fields& f) { f("OnDefaultSize", OnDefaultSize)("OnReduseSize", OnReduseSize); }
