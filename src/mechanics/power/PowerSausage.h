// PowerSausage: the sausage's power mode (a powered sausage cannot be killed). It drives
// the power mode of the sausage on its own object and follows it: the sausage switches it
// off when it sticks on the fork. The power-up itself (power balls, the bar, the look) is
// added with the size and time mechanics.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Fields;
}
class PlayerController;

class PowerSausage final : public engine::Component {
public:
    static constexpr const char* TypeName = "PowerSausage";
    void fields(engine::Fields& f);

    /// Power mode is on (set in the scene: the sausage starts powered).
    bool IsPowerSausage = false;
    /// Starts power mode.
    void PowerOn();
    /// Ends power mode at once.
    void ForceStopPowerSausage();

    engine::Event<> OnPowerOn;
    engine::Event<> OnPowerOff;

private:
    void Awake() override;
    void OnDestroy() override;
    void Follow(bool on);

    engine::Ref<PlayerController> _player;
};
