// SlowmoToggler: scene events slow the game down and back (a dramatic moment in a level).
// Slowmo(true) sets the time scale to SLOW_TIME_SCALE; Slowmo(false) gives back the time
// scale levels play at (PlayerController::LEVEL_TIME_SCALE), not 1, which would leave the
// rest of the level running at half its pace.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"

class SlowmoToggler final : public engine::Component {
public:
    static constexpr const char* TypeName = "SlowmoToggler";
    static constexpr float SLOW_TIME_SCALE = 0.25f;
    void fields(engine::Fields&) {}
    static void methods(engine::Methods<SlowmoToggler>& m);

    void Slowmo(bool on);
};
