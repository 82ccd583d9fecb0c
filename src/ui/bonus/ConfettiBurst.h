// ConfettiBurst: a burst of paper bits on a canvas, for rooms drawn as UI (the fortune
// wheel) where a 3D particle effect has no camera to be seen through. Play() throws copies
// of the hidden `_piece` out from the burst's place; they fly up and out, tumble, fall and
// fade on real time, and are gone after `_lifetime`.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

class ConfettiBurst final : public engine::Component {
public:
    static constexpr const char* TypeName = "ConfettiBurst";
    void fields(engine::Fields& f);

    /// Throws a new burst (a running one goes on beside it).
    void Play();
    /// Pieces in the air now.
    int Flying() const { return int(_flying.size()); }

private:
    struct Bit {
        engine::Ref<engine::GameObject> object;
        engine::Vec2 velocity;
        float spin = 0, age = 0;
        engine::Color color;
    };
    void Awake() override;
    void Update() override;

    engine::Ref<engine::GameObject> _piece;  // the template: a small image, kept hidden
    std::vector<engine::Color> _colors;
    int _count = 48;
    float _speedMin = 900, _speedMax = 1700;  // canvas units a second
    float _spread = 70;                       // degrees either side of straight up
    float _gravity = 2400;                    // canvas units a second squared
    float _lifetime = 1.8f;                   // seconds of real time
    std::vector<Bit> _flying;
};
