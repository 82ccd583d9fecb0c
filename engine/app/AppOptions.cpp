/*
 * Ties the command line to the fields of an options object and then fills in the folders nobody
 * named. The parser keeps references to the fields, so the object must stay alive and in place
 * until parsing is over. Defaults are resolved after parsing, because only folders that are still
 * empty are filled and a typed value must win.
 */
#include "engine/app/AppOptions.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

namespace engine {

namespace {
// -1 stays the "no limit" default inside, but given on the command line a limit must be a
// real one: a negative, infinite or NaN limit would run headless for ever.
const CLI::Validator kCount = CLI::Validator(
    [](std::string& text) -> std::string {
        // A validator returns an empty string to accept and a message to refuse. Text without a
        // number, or with one too large for long long, makes stoll throw and ends at the message.
        try {
            std::size_t used = 0;
            long long n = std::stoll(text, &used);
            // stoll stops quietly at the first character it cannot use: "12x" gives 12 with 2 of 3
            // characters used, so the length test refuses it.
            if (used == text.size() && n >= 0) return {};
        } catch (const std::exception&) {
        }
        return "must be a whole number 0 or more, got '" + text + "'";
    },
    "INT>=0");
const CLI::Validator kDuration = CLI::Validator(
    [](std::string& text) -> std::string {
        try {
            std::size_t used = 0;
            double s = std::stod(text, &used);
            // stod reads "inf" and "nan" without throwing, so the finite test is what keeps them
            // out.
            if (used == text.size() && std::isfinite(s) && s >= 0) return {};
        } catch (const std::exception&) {
        }
        return "must be a number of seconds 0 or more, got '" + text + "'";
    },
    "SECONDS>=0");
}  // namespace

void AppOptions::AddTo(CLI::App& cli) {
    cli.add_flag("--headless", headless, "Run without a window and without sound, on a 60 fps virtual clock");
    cli.add_option("--frames", frames, "Stop after N frames")->check(kCount);
    cli.add_option("--seconds", seconds, "Stop after S seconds of game time")->check(kDuration);
    cli.add_option("--data-dir", dataDir, "Folder of the saved game (default $XDG_DATA_HOME/forkfall)");
    cli.add_option("--assets", assetsDir, "Folder of the game's assets");
    cli.add_option("--log", logFile, "Also write the log to FILE");
    cli.add_option("--replay", replayFile, "Play the touches recorded in FILE");
    cli.add_option("--record", recordFile, "Record the touches of this run to FILE");
    cli.add_option("--screenshot", screenshotFile, "Save a PNG picture of the screen to FILE");
    // No check is needed against negative numbers: they mean the last frame, just as the default
    // does.
    cli.add_option("--at-frame", screenshotFrame, "Frame of the screenshot (default: the last frame)");
    cli.add_flag("--until-outcome", untilOutcome, "Stop one second after the first win or loss");
    // The upper end depends on the build list, which is not read yet, so Application::Boot tests
    // it.
    cli.add_option("--scene", scene, "Open this build index instead of the bootstrap scene")->check(kCount);
    cli.add_option("--seed", seed, "Seed of the random source");
    cli.add_option("--width", width, "Window width in pixels")->check(CLI::Range(64, 8192));
    cli.add_option("--height", height, "Window height in pixels")->check(CLI::Range(64, 8192));
    cli.add_flag("--frame-stats", frameStats,
                 "At exit, print the median and 95th-percentile frame time and the peak memory");
}

void AppOptions::ResolveDefaults(const std::string& appName, const std::string& builtInAssets) {
    // A variable that is set but empty counts as unset, which avoids a folder directly under the
    // root. With only HOME=/home/me and the name "demo" the result is /home/me/.local/share/demo;
    // with neither variable it is relative to the working directory.
    if (dataDir.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg) dataDir = std::string(xdg) + "/" + appName;
        else if (home && *home) dataDir = std::string(home) + "/.local/share/" + appName;
        else dataDir = "./" + appName + "-data";
    }
    if (assetsDir.empty()) assetsDir = builtInAssets;
}

}  // namespace engine
