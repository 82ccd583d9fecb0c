// PongObject: a ping-pong paddle. A sausage part that runs into it is sent back the way the
// paddle faces at that point, as hard as the part came in (a launch through the sausage's
// own Move), at most once per 0.2 real seconds per paddle.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"

class PongObject final : public engine::Component {
public:
    static constexpr const char* TypeName = "PongObject";
    static constexpr float DELAY_BETWEEN_BOUNCES_IN_S = 0.2f;
    void fields(engine::Fields& f);

    engine::SceneEvent<> OnPong;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    float _lastBounceTime = -1e9f;
};
