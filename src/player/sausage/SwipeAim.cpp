/*
 * Converts pointer pixels to units that do not depend on resolution, and derives a swipe's
 * direction, length and power from them.
 */
#include "src/player/sausage/SwipeAim.h"

#include <algorithm>

namespace SwipeAim {

engine::Vec3 ToSwipeUnits(engine::Vec2 pixels, engine::Vec2 screen) {
    // The floor of 1 keeps an empty screen size from dividing by zero.
    float side = std::max(1.0f, std::min(screen.x, screen.y));
    return {pixels.x / side, pixels.y / side, 0};
}

Aim FromSwipe(const engine::Vec3& start, const engine::Vec3& now, float maxSwipeDistance, float deadZone) {
    Aim aim;
    engine::Vec3 d = now - start;
    aim.distance = glm::length(d);
    // A swipe of 0.1 against a full-power distance of 0.25 gives power 0.4.
    aim.power = maxSwipeDistance > 0 ? aim.distance / maxSwipeDistance : 0;
    if (aim.distance > 0) aim.direction = {d.x / aim.distance, d.y / aim.distance};
    aim.launches = aim.power >= deadZone;
    return aim;
}

}  // namespace SwipeAim
