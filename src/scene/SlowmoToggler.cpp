/*
 * Switches the global time scale between two fixed values.
 */
#include "src/scene/SlowmoToggler.h"

#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "src/player/sausage/PlayerController.h"

void SlowmoToggler::Slowmo(bool on) {
    // The earlier scale is not remembered, so repeated calls with true are undone by one false.
    engine::Time::SetTimeScale(on ? SLOW_TIME_SCALE : PlayerController::LEVEL_TIME_SCALE);
}

void SlowmoToggler::methods(engine::Methods<SlowmoToggler>& m) { m("Slowmo", &SlowmoToggler::Slowmo); }
