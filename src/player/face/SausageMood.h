// SausageMood: the sausage's mouth in flight. When the body centre flies faster than
// `_flightSpeed` (a swipe, a launcher) the mouth opens wide ("wow"); once it has been slower
// than `_restSpeed` for `_restSeconds` of game time it goes back to its idle face. It leaves
// the mouth alone while something else owns it: a near miss, the fork, a power-up, death,
// a hook. Drawing only: it never touches a body.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

#include "engine/anim/Animation.h"
class PlayerController;

class SausageMood final : public engine::Component {
public:
    static constexpr const char* TypeName = "SausageMood";
    void fields(engine::Fields& f);

    bool Flying() const { return _flying; }

private:
    void Awake() override;
    void Update() override;
    /// Whether the mouth is free for this component to set.
    bool MouthFree() const;

    // The mouth is played directly (never through the game's seeded random numbers, so a
    // face never changes what a level's physics does).
    engine::Ref<engine::Animation> _mouth;
    std::string _wow = "MouthWow", _idle = "MouthIdle";
    float _flightSpeed = 7;  // world units per second
    float _restSpeed = 2;
    float _restSeconds = 0.35f;

    engine::Ref<PlayerController> _player;
    bool _flying = false;
    float _slowFor = 0;
};
