// DestroyAfterTime: removes its object `DestroyTime` game seconds after it was made (bursts,
// loose pieces, anything a level spawns and forgets).
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"

class DestroyAfterTime final : public engine::Component {
public:
    static constexpr const char* TypeName = "DestroyAfterTime";
    void fields(engine::Fields& f);

    float DestroyTime = 2;

private:
    void Awake() override;
};
