// PowerBall: a glowing ball the player's sausage collects by touching it. Each adds
// `_addPowerCount` to the sausage's power count (PowerSausage); enough of them start power
// mode. Bots and sausages without power mode pass through it and leave it where it is.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"

class PowerBall final : public engine::Component {
public:
    static constexpr const char* TypeName = "PowerBall";
    void fields(engine::Fields& f);

    bool Collected() const { return _starIsCollected; }

private:
    void OnTriggerEnter(engine::Collider& other) override;

    int _addPowerCount = 1;
    bool _starIsCollected = false;
};
