// The game's composition root: registers every component type that scene files may name,
// wires the start-up hook and the result line, and runs the application. It is the one
// place that knows every layer; nothing below src/app includes it.
#pragma once

#include <string>

#include "engine/app/AppOptions.h"
#include "src/core/GameOptions.h"

/// Registers every component type of the engine and the game (idempotent).
void RegisterAllComponents();

/// Exit status of a run whose last save of the progress failed.
inline constexpr int SAVE_FAILED_EXIT_CODE = 3;

/// Runs the game with the given options; returns the process exit code (1: the run could
/// not start; SAVE_FAILED_EXIT_CODE: the progress could not be saved).
int RunGame(const engine::AppOptions& options, const GameOptions& game);
