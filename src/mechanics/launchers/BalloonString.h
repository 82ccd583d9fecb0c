// BalloonString: the string a balloon's hook hangs from. Its segments are triggers on one
// kinematic body that travels with the balloon, so a hazard (anything tagged "Death") that
// the string meets cuts it: the string drops its lower segments and raises OnTorn once.
// (A small stand-in for a full rope: the balloon only needs a string that can be cut.)
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"

class BalloonString final : public engine::Component {
public:
    static constexpr const char* TypeName = "BalloonString";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<BalloonString>& m);

    /// Cuts the string (once): the segments below the first _keptSegments go, OnTorn fires.
    void Tear();
    bool Torn() const { return _torn; }

    /// Raised once when the string is cut (the balloon listens).
    engine::Event<> OnTorn;
    engine::SceneEvent<> OnTear;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    int _keptSegments = 2;
    bool _torn = false;
};
