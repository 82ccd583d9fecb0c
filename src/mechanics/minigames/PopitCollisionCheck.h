// PopitCollisionCheck: the pop-it board's watch over what rests on it (the bodies in its
// trigger), so its dimples wait to pop back until the board is clear.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"
#include "engine/physics/BodiesInside.h"

class PopitCollisionCheck final : public engine::Component {
public:
    static constexpr const char* TypeName = "PopitCollisionCheck";
    void fields(engine::Fields&) {}

    /// Some body still rests on the board (destroyed ones are dropped first).
    bool HaveCollision();

private:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override { _rigidsList.Enter(other); }
    void OnTriggerExit(engine::Collider& other) override { _rigidsList.Exit(other); }
    void OnDisable() override { _rigidsList.Clear(); }

    engine::BodiesInside _rigidsList;
};
