// A run started at a chosen level (the --level option, the level tools): the save is moved
// to that level before boot, as if the player had played up to it. Such a player has met
// the one-time hints of the levels before it, so a jump past level 1 marks them as seen;
// otherwise the shop button's hint (a dimmed screen waiting for the shop button) would
// greet every jump past the level that introduces it and swallow the level's first swipe.
#pragma once

namespace Tavro::Storage {

/// Sets the save's level to `level` (>= 1), marks the earlier levels' one-time hints as
/// seen when `level` is past the first, and writes the save.
void SaveJumpToLevel(int level);

}  // namespace Tavro::Storage
