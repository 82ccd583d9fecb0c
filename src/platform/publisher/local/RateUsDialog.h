// RateUsDialog: the offline store-rating prompt: a small card over the dimmed game with
// five stars and two buttons, rate and later. With no player to answer (no window) it
// closes itself as "later" after a short while. It fades in over a quarter of a second, like
// the game's screens (its buttons take presses at once).
#pragma once

#include "engine/render/UiDrawList.h"
#include "src/platform/publisher/local/TapButton.h"

class RateUsDialog {
public:
    enum class Answer { None, Rate, Later };

    /// `autoLaterAfter` < 0: wait for the player; otherwise answer "later" after that many
    /// real seconds.
    explicit RateUsDialog(float autoLaterAfter) : _autoLaterAfter(autoLaterAfter) {}

    /// Advances by `dt` real seconds and reads the buttons; the answer once given.
    Answer Update(float dt, engine::Vec2 screen);
    Answer answer() const { return _answer; }

    void Draw(engine::UiDrawList& list, engine::Vec2 screen) const;
    static engine::UiRect RateButtonRect(engine::Vec2 screen);
    static engine::UiRect LaterButtonRect(engine::Vec2 screen);
    /// 0 when just shown, 1 once fully faded in.
    float Appeared() const;
    static constexpr float kFadeSeconds = 0.25f;

private:
    float _autoLaterAfter;
    float _elapsed = 0;
    float _shownFor = 0;  // real seconds on screen, answered or not
    Answer _answer = Answer::None;
    TapButton _rate, _later;
};
