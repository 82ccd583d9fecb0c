/*
 * Runs and draws the rating card. Update advances the clocks, passes the pointer events to both
 * buttons and keeps the first answer given. Draw uses the same rectangle functions as the hit
 * tests, so what is seen and what can be pressed agree on any screen size. Sizes are reference
 * units multiplied by DialogScale.
 */
#include "src/platform/publisher/local/RateUsDialog.h"

#include <algorithm>

#include "src/platform/publisher/local/OverlayStyle.h"
#include "src/platform/publisher/local/OverlayTexts.h"

using engine::UiRect;
using engine::Vec2;

namespace {
// Centres a card of 840 by 640 units; 420 and 320 are its halves. On a 1080 by 1920 screen the
// scale is 1, so the card starts at x 120, y 640.
UiRect CardRect(Vec2 screen) {
    float s = OverlayStyle::DialogScale(screen);
    return UiRect{screen.x * 0.5f - 420 * s, screen.y * 0.5f - 320 * s, 840 * s, 640 * s};
}
}  // namespace

RateUsDialog::Answer RateUsDialog::Update(float dt, Vec2 screen) {
    // Counted before the early return, so the fade goes on even after an answer.
    _shownFor += dt;
    if (_answer != Answer::None) return _answer;
    // Rate is read first and returns at once, so it wins when both buttons are clicked in one
    // frame.
    if (_rate.Update(RateButtonRect(screen))) return _answer = Answer::Rate;
    if (_later.Update(LaterButtonRect(screen))) return _answer = Answer::Later;
    _elapsed += dt;
    // Checked after the buttons, so a tap in the frame the time runs out still counts. A limit of
    // 0 answers on the first update.
    if (_autoLaterAfter >= 0 && _elapsed >= _autoLaterAfter) _answer = Answer::Later;
    return _answer;
}

float RateUsDialog::Appeared() const {
    const float k = std::clamp(_shownFor / kFadeSeconds, 0.0f, 1.0f);
    // A cubic curve, fast at first: halfway through the fade k is 0.5 and the result is 1 - 0.125
    // = 0.875.
    return 1 - (1 - k) * (1 - k) * (1 - k);  // the screens' ease-out
}

UiRect RateUsDialog::RateButtonRect(Vec2 screen) {
    float s = OverlayStyle::DialogScale(screen);
    UiRect card = CardRect(screen);
    // Measured back from the card's far edge: 840 - 60 - 340 puts it 440 units in. The later
    // button ends at 400, which leaves a gap of 40.
    return UiRect{card.x + card.width - 60 * s - 340 * s, card.y + 60 * s, 340 * s, 132 * s};
}

UiRect RateUsDialog::LaterButtonRect(Vec2 screen) {
    float s = OverlayStyle::DialogScale(screen);
    UiRect card = CardRect(screen);
    return UiRect{card.x + 60 * s, card.y + 60 * s, 340 * s, 132 * s};
}

void RateUsDialog::Draw(engine::UiDrawList& list, Vec2 screen) const {
    namespace st = OverlayStyle;
    float s = st::DialogScale(screen);
    const float shown = Appeared();
    // Works on a copy and multiplies the alpha, so a colour keeps its own transparency: Dim at 0.4
    // becomes 0.35 when `shown` is 0.875.
    auto faded = [shown](engine::Color c) {
        c.a *= shown;
        return c;
    };
    list.RoundedRect(UiRect{0, 0, screen.x, screen.y}, 0, faded(st::Dim));
    UiRect card = CardRect(screen);
    list.RoundedRect(card, 56 * s, faded(st::Card), 6 * s);
    float cx = card.center().x;
    const OverlayTexts::Face face = OverlayTexts::CurrentFace();
    const std::string bold = face.bold.empty() ? engine::fonts::Bold : face.bold;
    engine::TextStyle title{
        .size = 60 * s, .color = faded(st::Ink), .alignX = 0.5f, .alignY = 0.5f, .font = bold, .fontIndex = face.index};
    const std::string question = OverlayTexts::Get("rate_us_title", "DO YOU LIKE THE GAME?");
    // Shrinks a long translation to the card's width less 40 units on each side.
    title.size = OverlayTexts::FitSize(question, title.font, title.fontIndex, title.size, card.width - 80 * s);
    list.Text({cx, card.y + card.height - 110 * s}, question, title);
    engine::TextStyle stars{.size = 110 * s, .color = faded(st::Gold), .alignX = 0.5f, .alignY = 0.5f};
    list.Text({cx, card.y + card.height - 280 * s}, "\u2605\u2605\u2605\u2605\u2605", stars);
    engine::TextStyle label{
        .size = 44 * s, .color = faded(st::White), .alignX = 0.5f, .alignY = 0.5f, .font = bold, .fontIndex = face.index};
    UiRect rate = RateButtonRect(screen);
    engine::Color rateFace = _rate.Pressed() ? engine::UiDrawList::BandColorFor(st::Green) : st::Green;
    list.RoundedRect(rate, rate.height * 0.5f, faded(rateFace), 6 * s);
    const std::string rateWords = OverlayTexts::Get("rate_us", "RATE US");
    const std::string laterWords = OverlayTexts::Get("later", "LATER");
    // Both buttons' labels at one size, the size the longer one fits at.
    label.size = std::min(OverlayTexts::FitSize(rateWords, bold, face.index, label.size, rate.width - 40 * s),
                          OverlayTexts::FitSize(laterWords, bold, face.index, label.size, rate.width - 40 * s));
    list.Text(rate.center(), rateWords, label);
    UiRect later = LaterButtonRect(screen);
    engine::Color laterFace = _later.Pressed() ? engine::UiDrawList::BandColorFor(st::White) : st::White;
    list.RoundedRect(later, later.height * 0.5f, faded(laterFace), 6 * s);
    // The label style is reused for the white button, where white text would not show.
    label.color = faded(st::Ink);
    list.Text(later.center(), laterWords, label);
}
