/*
 * Runs one advert from its first frame to its close and paints it. Update moves the clock and
 * keeps two separate flags, watched and closed: an advert can be closed unwatched, or watched and
 * still open. Draw changes nothing; it reads the elapsed time, the watched flag and the press
 * state of the close button. Both take the screen size on each call and get the button's place
 * from CloseButtonRect, so the drawn button and the tapped area match.
 */
#include "src/platform/publisher/local/AdvertOverlay.h"

#include <algorithm>
#include <cmath>

#include "src/platform/publisher/local/OverlayStyle.h"
#include "src/platform/publisher/local/OverlayTexts.h"

using engine::UiRect;
using engine::Vec2;

// A negative length becomes 0, which also keeps the clamp's upper bound from falling below its
// lower one. The early close is held to half the countdown: 1 s stays 1 s in a 3 s advert but
// becomes 0.5 s in a 1 s one. _seconds is declared before _closeEarlyAfter, so it already has its
// value when the clamp uses it.
AdvertOverlay::AdvertOverlay(Kind kind, std::string placement, float seconds, Ending ending,
                             float closeEarlyAfter)
    : _kind(kind),
      _placement(std::move(placement)),
      _seconds(std::max(seconds, 0.0f)),
      _ending(ending),
      // "Early" must come before the end, or the advert would count as watched.
      _closeEarlyAfter(std::clamp(closeEarlyAfter, 0.0f, _seconds * 0.5f)) {}

bool AdvertOverlay::Update(float dt, Vec2 screen) {
    if (_closed) return true;
    // The tap is read before the clock moves, so a tap in the frame that would finish the
    // countdown closes the advert unwatched. A tap in a later frame leaves _watched true.
    if (_close.Update(CloseButtonRect(screen))) {
        _closed = true;
        return true;
    }
    _elapsed += std::max(dt, 0.0f);
    if (_elapsed >= _seconds) _watched = true;
    switch (_ending) {
        case Ending::CloseEarly:
            _closed = _elapsed >= _closeEarlyAfter && !_watched;
            break;
        case Ending::WatchToEnd:
            _closed = _watched;
            break;
        // An interstitial closes with its countdown; a rewarded advert stays up, already watched,
        // until the close button is tapped.
        case Ending::Player:
            _closed = _watched && _kind == Kind::Interstitial;
            break;
    }
    return _closed;
}

namespace {
// The card (1120 units tall) with a margin: as large as the game's screens, within the height.
float CardScale(Vec2 screen) {
    return OverlayStyle::DialogScale(screen, 1240);
}
}  // namespace

UiRect AdvertOverlay::CloseButtonRect(Vec2 screen) {
    float s = CardScale(screen);
    // y grows upwards, so this is the top right corner: at scale 1 a 1080 x 1920 screen puts the
    // square's lower left corner at (900, 1740).
    float size = 132 * s;
    float margin = 48 * s;
    return UiRect{screen.x - margin - size, screen.y - margin - size, size, size};
}

void AdvertOverlay::Draw(engine::UiDrawList& list, Vec2 screen) const {
    namespace st = OverlayStyle;
    float s = CardScale(screen);
    Vec2 c{screen.x * 0.5f, screen.y * 0.5f};
    list.RoundedRect(UiRect{0, 0, screen.x, screen.y}, 0, st::Backdrop);

    UiRect card{c.x - 440 * s, c.y - 560 * s, 880 * s, 1120 * s};
    list.RoundedRect(card, 56 * s, st::Card, 6 * s);
    const bool rewarded = _kind == Kind::Rewarded;
    // Every word from the localisation data; the placement id stays internal.
    const OverlayTexts::Face fonts = OverlayTexts::CurrentFace();
    engine::TextStyle title{.size = 64 * s,
                            .color = st::Ink,
                            .alignX = 0.5f,
                            .alignY = 0.5f,
                            .font = fonts.bold.empty() ? engine::fonts::Bold : fonts.bold,
                            .fontIndex = fonts.index};
    list.Text({c.x, card.y + card.height - 130 * s},
              rewarded ? OverlayTexts::Get("advert_rewarded_title", "BONUS VIDEO")
                       : OverlayTexts::Get("advert_title", "ADVERT"),
              title);
    engine::TextStyle small{
        .size = 40 * s, .color = st::Soft, .alignX = 0.5f, .alignY = 0.5f, .font = fonts.regular, .fontIndex = fonts.index};
    const std::string purpose = rewarded ? OverlayTexts::PurposeId(_placement) : "";
    if (!purpose.empty()) {
        std::string words = OverlayTexts::Get(purpose, "");
        small.size = OverlayTexts::FitSize(words, small.font, small.fontIndex, small.size, card.width - 80 * s);
        list.Text({c.x, card.y + card.height - 220 * s}, words, small);
    }

    // The "video": a big orange disc with a play triangle and the seconds left.
    Vec2 disc{c.x, c.y + 60 * s};
    list.Circle(disc, 220 * s, st::Orange, 6 * s);
    list.Line({{disc.x - 50 * s, disc.y + 70 * s},
               {disc.x + 70 * s, disc.y},
               {disc.x - 50 * s, disc.y - 70 * s},
               {disc.x - 50 * s, disc.y + 70 * s}},
              24 * s, st::White);
    // Rounded up, so 2.1 s left reads 3 and 0 is not shown while time remains.
    int left = int(std::ceil(Remaining()));
    engine::TextStyle count{
        .size = 64 * s, .color = st::Ink, .alignX = 0.5f, .alignY = 0.5f, .font = engine::fonts::Bold};
    list.Text({c.x, disc.y - 300 * s}, _watched ? "" : std::to_string(left), count);

    // Progress bar.
    UiRect track{card.x + 80 * s, card.y + 200 * s, card.width - 160 * s, 36 * s};
    list.RoundedRect(track, 18 * s, st::Track);
    // A zero-length advert counts as done, which avoids a division by zero. The track is 720 by 36
    // units, so the least width holds for the first 5 % of the countdown: 0.25 s of a 5 s advert.
    // At exactly 0 no bar is drawn.
    float done = _seconds > 0 ? std::min(_elapsed / _seconds, 1.0f) : 1.0f;
    // Never narrower than the bar is high, so the rounded ends stay round.
    if (done > 0)
        list.RoundedRect(UiRect{track.x, track.y, std::max(track.width * done, track.height), track.height},
                         18 * s, st::Green);
    std::string hint =
        rewarded ? (_watched ? OverlayTexts::Get("advert_reward_earned", "Reward earned! Close to collect")
                             : OverlayTexts::Get("advert_rewarded_hint", "Watch to the end for your reward"))
                 : OverlayTexts::Get("advert_hint", "The game goes on when the advert ends");
    engine::TextStyle hintStyle{
        .size = 40 * s, .color = st::Ink, .alignX = 0.5f, .alignY = 0.5f, .font = fonts.regular, .fontIndex = fonts.index};
    hintStyle.size = OverlayTexts::FitSize(hint, hintStyle.font, hintStyle.fontIndex, hintStyle.size, card.width - 80 * s);
    list.Text({c.x, card.y + 110 * s}, hint, hintStyle);

    // Close button: a white circle with a dark cross; it darkens while pressed.
    UiRect b = CloseButtonRect(screen);
    engine::Color face = _close.Pressed() ? engine::UiDrawList::BandColorFor(st::White) : st::White;
    list.Circle(b.center(), b.width * 0.5f, face, 6 * s);
    float arm = b.width * 0.2f;
    Vec2 m = b.center();
    list.Line({{m.x - arm, m.y - arm}, {m.x + arm, m.y + arm}}, 12 * s, st::Ink);
    list.Line({{m.x - arm, m.y + arm}, {m.x + arm, m.y - arm}}, 12 * s, st::Ink);
}
