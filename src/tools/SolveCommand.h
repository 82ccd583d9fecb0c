// `forkfall solve`: finds swipes that win a level, writes them as a replay with its header,
// and estimates the level's difficulty; `solve --all --table FILE` does every level and
// writes the difficulty table and its plot.
#pragma once

/// Runs the command; argv[0] is "solve". Returns the process exit code.
int RunSolveCommand(int argc, char** argv);
