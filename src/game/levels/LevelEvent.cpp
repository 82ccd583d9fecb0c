/*
 * Turns an event's text into a mechanic or a location, accepting a decimal number or an exact,
 * case-sensitive name. Both conversions share one parser and differ in the name table they pass to
 * it.
 */
#include "src/game/levels/LevelEvent.h"

#include <charconv>
#include <string_view>

namespace {
// A value given by its number, or by its name from `names` (index = value).
template <class E, std::size_t N>
E ParseEnum(const std::string& text, const char* const (&names)[N]) {
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Only text that is a number to its very end is taken as one: as a location "3" is Garage,
    // while "3x" goes on to the name search and ends as None.
    if (error == std::errc() && end == text.data() + text.size())
        return number >= 0 && std::size_t(number) < N ? static_cast<E>(number) : E::None;
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) return static_cast<E>(i);
    return E::None;
}

// The position of a name is its enum value, so the order must follow the enum. The table's length
// also limits which numbers are accepted.
constexpr const char* kMechanics[] = {"None",    "Rigidbody",  "Knife",     "Saw",           "MovingSaw",
                                      "Bomb",    "Basketbomb", "Bubblegum", "Button",        "Fan",
                                      "Resize",  "Water",      "Portal",    "MovingObjects", "Pudding",
                                      "Toaster", "SlamDunk",   "Conveyor",  "Glass",         "HomingBomb",
                                      "Rope",    "Trampoline", "Balloon",   "SlowMotion",    "Cannon",
                                      "Crossbow", "Bots"};
constexpr const char* kLocations[] = {"None", "Kitchen", "Bedroom", "Garage", "Kidsroom"};
}  // namespace

MechanicType LevelEvent::Mechanic() const {
    return ParseEnum<MechanicType>(Value, kMechanics);
}
LocationType LevelEvent::Location() const {
    return ParseEnum<LocationType>(Value, kLocations);
}
