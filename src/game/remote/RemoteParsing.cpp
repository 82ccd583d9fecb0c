/*
 * Reads a level order strictly: an order that parses but cannot be played is thrown as an error
 * too, so one handler logs both cases and returns the fallback.
 */
#include "src/game/remote/RemoteParsing.h"

namespace RemoteParsing {

LevelsData ParseLevelsOr(const std::string& text, const LevelsData& fallback, int levelSceneCount) {
    if (text.empty()) return fallback;
    try {
        LevelsData data = Parse<LevelsData>(text, "OrderOfLevels", false);
        std::string problem = data.Problem(levelSceneCount);
        if (!problem.empty()) throw std::runtime_error("OrderOfLevels cannot be played: " + problem);
        return data;
    } catch (const std::exception& e) {
        Debug::LogException(e);
        Debug::Log("Using the default level order");
        return fallback;
    }
}

}  // namespace RemoteParsing
