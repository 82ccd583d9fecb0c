// EffectAutoDestroy: for effect templates that are placed once and play by themselves
// (the sausage's burst): destroys its object when every particle system under it has
// finished and its last particle has faded, or after `_maxLifetime` seconds at the latest.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"

class EffectAutoDestroy final : public engine::Component {
public:
    static constexpr const char* TypeName = "EffectAutoDestroy";
    void fields(engine::Fields& f);

protected:
    void Update() override;

private:
    float _maxLifetime = 10;  // seconds of game time
    float _age = 0;
};
