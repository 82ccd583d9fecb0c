// BilliardHole: a pocket (its trigger is tagged "BilliardHole"). A ball given to AddBall is
// drawn from where it is to 4 units behind the pocket over 0.35 s of frame time, with the
// pocket's effect at its mouth and a medium haptic when it is gone, then destroyed.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"

namespace engine {
class Transform;
}

class BilliardHole final : public engine::Component {
public:
    static constexpr const char* TypeName = "BilliardHole";
    static constexpr float DROP_SECONDS = 0.35f;
    void fields(engine::Fields& f);

    void AddBall(engine::Transform* ball);
    int Pocketed() const { return _pocketed; }

private:
    engine::Routine Draw(engine::Ref<engine::Transform> ball);

    std::string _effect;
    int _pocketed = 0;
};
