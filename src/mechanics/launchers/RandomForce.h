// RandomForce: gives each of its bodies one random shove the first time it runs, of one
// strength drawn for them all and a direction of its own per body, scaled per axis (an
// axis of (1, 1, 0) keeps the shove in the play plane).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class Rigidbody;
}

class RandomForce final : public engine::Component {
public:
    static constexpr const char* TypeName = "RandomForce";
    void fields(engine::Fields& f);

    engine::Vec3 axis{1, 1, 1};
    float minForce = 0;
    float maxForce = 0;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;

private:
    void Start() override;
};

// RigidbodyForce: a developer's aid for trying props out: each frame the D key goes down,
// its own body gets an upward continuous force of Force.
class RigidbodyForce final : public engine::Component {
public:
    static constexpr const char* TypeName = "RigidbodyForce";
    static constexpr const char* KEY = "D";
    void fields(engine::Fields& f);

    float Force = 1;

private:
    void Start() override;
    void Update() override;
    engine::Ref<engine::Rigidbody> _rigidbody;
};
