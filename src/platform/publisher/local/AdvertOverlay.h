// AdvertOverlay: one offline advert on screen: a full-screen card with a countdown, a
// progress bar and a close button. Closing before the countdown ends earns nothing; a
// rewarded advert pays only when watched to the end. Besides the player's close button an
// ending rule may close it: at the end of the countdown (no window, or --ads always) or
// early (--ads skip). An interstitial always closes itself when its countdown ends.
#pragma once

#include <string>

#include "engine/render/UiDrawList.h"
#include "src/platform/publisher/local/TapButton.h"

class AdvertOverlay {
public:
    enum class Kind { Interstitial, Rewarded };
    /// What ends the advert besides the close button.
    enum class Ending { Player, WatchToEnd, CloseEarly };

    AdvertOverlay(Kind kind, std::string placement, float seconds, Ending ending, float closeEarlyAfter);

    /// Advances the countdown by `dt` real seconds and reads the close button on a screen
    /// of `screen` pixels; true once the advert has closed.
    bool Update(float dt, engine::Vec2 screen);
    bool Closed() const { return _closed; }
    /// The countdown ran out before the advert closed.
    bool WatchedToEnd() const { return _watched; }
    /// Seconds left on the countdown.
    float Remaining() const { return _elapsed >= _seconds ? 0 : _seconds - _elapsed; }
    Kind kind() const { return _kind; }
    const std::string& placement() const { return _placement; }

    void Draw(engine::UiDrawList& list, engine::Vec2 screen) const;
    /// Where the close button sits on a screen of `screen` pixels.
    static engine::UiRect CloseButtonRect(engine::Vec2 screen);

private:
    Kind _kind;
    std::string _placement;
    float _seconds;
    Ending _ending;
    float _closeEarlyAfter;
    float _elapsed = 0;
    bool _watched = false;
    bool _closed = false;
    TapButton _close;
};
