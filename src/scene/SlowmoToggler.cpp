#include "src/scene/SlowmoToggler.h"

#include "engine/core/Time.h"
#include "src/player/sausage/PlayerController.h"

void SlowmoToggler::Slowmo(bool on) {
    engine::Time::SetTimeScale(on ? SLOW_TIME_SCALE : PlayerController::LEVEL_TIME_SCALE);
}
