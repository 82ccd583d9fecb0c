#include "src/mechanics/power/PowerSausage.h"

#include "engine/data/Fields.h"
#include "src/player/sausage/PlayerController.h"

void PowerSausage::fields(engine::Fields& f) {
    f("IsPowerSausage", IsPowerSausage);
}

void PowerSausage::Awake() {
    _player = GetComponent<PlayerController>();
    if (PlayerController* player = _player.Get()) {
        player->OnPowerOn.Subscribe(this, [this] { Follow(true); });
        player->OnPowerOff.Subscribe(this, [this] { Follow(false); });
        if (IsPowerSausage) player->SetPowered(true);
    }
}

void PowerSausage::OnDestroy() {
    if (PlayerController* player = _player.Get()) player->SetPowered(false);
}

void PowerSausage::PowerOn() {
    if (PlayerController* player = _player.Get())
        player->SetPowered(true);
    else
        Follow(true);
}

void PowerSausage::ForceStopPowerSausage() {
    if (PlayerController* player = _player.Get())
        player->SetPowered(false);
    else
        Follow(false);
}

void PowerSausage::Follow(bool on) {
    if (IsPowerSausage == on) return;
    IsPowerSausage = on;
    if (on)
        OnPowerOn.Raise();
    else
        OnPowerOff.Raise();
}
