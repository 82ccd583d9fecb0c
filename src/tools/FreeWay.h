// FreeWay: what a player who always takes the free way presses next, read off the screen
// as it is: the offline advert's close button, the rating prompt's "later", or the
// visible button of a screen labelled "no thanks", "continue", "close", "collect" or "get it" (in that
// order of preference; a tap on the surprise box while it waits to be opened) that a finger can press now: switched on, interactable, faded in, and the
// topmost thing under its centre.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace LevelTools {

struct FreeWayPress {
    engine::Vec2 at;    // screen pixels
    std::string what;   // "advert: close", "rating prompt: later", "VictoryUI: no thanks"
};

/// The next free-way press on screen now, if any.
std::optional<FreeWayPress> NextFreeWayPress();
/// The HUD's shop button still waits for its first press (its hint holds the level's
/// touches from the level the remote configuration names): a player presses it first.
bool ShopHintPending();

/// Whether the offline publisher covers the game (an advert or the rating prompt).
bool PublisherOverlayShown();

/// The screens shown now ("VictoryUI, CoinsUI"), for a report of where a run got stuck.
std::string ShownScreens();

/// Lets a player answer the offline publisher's adverts and prompts (headless games
/// answer them by themselves otherwise).
void LetPlayerAnswerAdverts();

}  // namespace LevelTools
