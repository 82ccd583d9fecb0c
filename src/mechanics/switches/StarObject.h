// StarObject: a coin pick-up. The first body part of a player sausage (not a bot) that
// enters its trigger collects it: the effect, the coins, the sound, and the star is gone.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"

namespace GameManagement {

class StarObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "StarObject";
    void fields(engine::Fields& f);

    bool Collected() const { return _starIsCollected; }

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    int _addCoinsCount = 5;
    bool _starIsCollected = false;
};

}  // namespace GameManagement

using GameManagement::StarObject;
