// BubbleObject: a bubble that lifts the sausage that swims into it. The first body part to
// enter catches that part's sausage (player or bot, never anyone else): its gravity goes
// off, the bubble grows by _size around its body centre and pushes every part up for
// _duration real seconds, then pops and gravity comes back three frames later. A hazard
// the carried bubble touches is switched off and the bubble pops.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"
#include "engine/physics/BodiesInside.h"

class PlayerController;

namespace GameManagement {

class BubbleObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "BubbleObject";
    /// Frames between the pop and gravity coming back.
    static constexpr int POP_FRAMES = 3;

    void fields(engine::Fields& f);
    static void methods(engine::Methods<BubbleObject>& m);

    /// Pops the bubble (only while it carries a sausage).
    void Deactivate();
    /// Removes a bubble that nobody entered (authors wire it to a timer or a button).
    void DestroyIfInActive();
    bool IsActive() const { return _active; }
    /// The sausage being carried (null before one entered, or once it is gone).
    PlayerController* Carried() const { return _player.Get(); }

private:
    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Catch(PlayerController& player);
    engine::Routine Pop();

    float _duration = 5;
    float _force = 100;
    float _size = 2;
    float _activatedTime = 0;
    bool _active = false;
    bool _used = false;
    engine::Ref<PlayerController> _player;
    engine::BodiesInside _parts;
};

}  // namespace GameManagement

using GameManagement::BubbleObject;
