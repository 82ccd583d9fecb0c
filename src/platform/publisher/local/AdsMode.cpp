/*
 * Turns the option text into an advert mode and back; each name AdsModeName returns parses to the
 * same mode again.
 */
#include "src/platform/publisher/local/AdsMode.h"

#include <string>

#include "src/core/Debug.h"

AdsMode ParseAdsMode(std::string_view text) {
    // Matching is exact and case-sensitive: "Always" is an unknown name and ends in the warning
    // below.
    if (text.empty() || text == "player") return AdsMode::Player;
    if (text == "always") return AdsMode::Always;
    if (text == "never") return AdsMode::Never;
    if (text == "skip") return AdsMode::Skip;
    Debug::LogWarning("Unknown advert mode '" + std::string(text) + "', the player decides");
    return AdsMode::Player;
}

const char* AdsModeName(AdsMode mode) {
    switch (mode) {
        case AdsMode::Always:
            return "always";
        case AdsMode::Never:
            return "never";
        case AdsMode::Skip:
            return "skip";
        case AdsMode::Player:
            break;
    }
    return "player";
}
