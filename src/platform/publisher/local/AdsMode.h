// AdsMode: how the offline publisher answers advert requests, chosen with --ads for tests
// and tools. The default lets the player decide in a window and watches adverts to the end
// when there is no window, so headless runs never wait for a tap.
#pragma once

#include <string_view>

enum class AdsMode {
    Player,  // available; the player closes rewarded adverts (watched to the end with no window)
    Always,  // available and always watched to the end
    Never,   // never available: no advert is ever shown
    Skip,    // available but closed early: nothing is earned
};

/// The mode named by `text` ("always", "never", "skip"; empty: Player). An unknown name is
/// logged and gives Player.
AdsMode ParseAdsMode(std::string_view text);
/// The option's name of `mode` ("player" for the default).
const char* AdsModeName(AdsMode mode);
