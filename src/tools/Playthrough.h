// `forkfall playthrough --levels A-B [--assets DIR] [--solutions DIR]`: plays levels A to
// B in one game, from a fresh save, each by its solution replay, and after each win walks
// the real after-victory chain the way a player who always takes the free way does:
// adverts are closed, the rating prompt is answered "later", and every screen is left by
// its "no thanks", "continue" or "close" button, pressed as a finger would press it. One
// line per level with what it met, then the save's coins, keys, items and level; exit
// status 1 when a level is not won or a screen cannot be left.
#pragma once

namespace LevelTools {

int PlaythroughCommand(int argc, char** argv);

}  // namespace LevelTools
