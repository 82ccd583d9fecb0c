// PowerSausage: the sausage's power mode (a powered sausage cannot be killed). Only the
// state that the sausage and the hazards read lives here so far; the power-up itself
// (power balls, the bar, the look) is added with the size and time mechanics.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"

class PowerSausage final : public engine::Component {
public:
    static constexpr const char* TypeName = "PowerSausage";
    void fields(engine::Fields& f) { f("IsPowerSausage", IsPowerSausage); }

    /// Power mode is on.
    bool IsPowerSausage = false;
    /// Ends power mode at once (the sausage calls it when it sticks on the fork).
    void ForceStopPowerSausage() {
        if (!IsPowerSausage) return;
        IsPowerSausage = false;
        OnPowerOff.Raise();
    }

    engine::Event<> OnPowerOn;
    engine::Event<> OnPowerOff;
};
