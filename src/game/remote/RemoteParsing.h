// RemoteParsing: turns the remote texts into records. A parsed record starts from its own
// defaults and takes every member the text has; unknown members are ignored. Records are
// read member by member, as the save is: a mistyped member (or a bad element of a list) is
// left out with a warning and the rest of the text still applies. The empty text selects
// the fallback silently; a broken text (not JSON, not an object, or a level order that
// cannot be played) logs an exception and selects the fallback. A level order is read
// whole or not at all: half an order would play levels in an order nobody wrote.
// Values out of range are mended or refused first (RemoteRanges).
#pragma once

#include <string>
#include <vector>

#include "src/core/Debug.h"
#include "src/core/storage/JsonRecord.h"
#include "src/game/levels/LevelsData.h"
#include "src/game/remote/RemoteRanges.h"

namespace RemoteParsing {

/// Parses `text` as a T; throws when it is not a JSON object (the message names `what`).
/// With `memberByMember`, what is mistyped inside is logged and left out; without, it
/// throws as well.
template <class T>
T Parse(const std::string& text, const char* what, bool memberByMember = true) {
    std::vector<std::string> problems;
    T record{};
    try {
        JsonRecord::Json j = JsonRecord::Json::parse(text);
        JsonRecord::ReadRecord(j, record, memberByMember, &problems);
        if constexpr (requires { RemoteRanges::Check(record); }) RemoteRanges::Check(record);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(what) + " could not be parsed: " + e.what());
    }
    for (const std::string& p : problems) Debug::LogWarning(std::string(what) + ": " + p + " (left out)");
    return record;
}

/// The parsed record, or `fallback` when the text is empty or broken (logged).
template <class T>
T ParseOr(const std::string& text, const T& fallback, const char* what) {
    if (text.empty()) return fallback;
    try {
        return Parse<T>(text, what);
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return fallback;
    }
}

/// A level order that can be played with `levelSceneCount` level scenes, or `fallback`.
LevelsData ParseLevelsOr(const std::string& text, const LevelsData& fallback, int levelSceneCount);

}  // namespace RemoteParsing
