// RemoteParsing: turns the remote texts into records. A parsed record starts from its own
// defaults and takes every member the text has; unknown members are ignored. The empty
// text selects the fallback silently; a broken text (not JSON, not an object, a member of
// the wrong type, or a level order that cannot be played) logs an exception and selects
// the fallback. Values out of range are mended or refused first (RemoteRanges).
#pragma once

#include <string>

#include "src/core/Debug.h"
#include "src/core/storage/JsonRecord.h"
#include "src/game/levels/LevelsData.h"
#include "src/game/remote/RemoteRanges.h"

namespace RemoteParsing {

/// Parses `text` as a T; throws on any failure (the message names `what`).
template <class T>
T Parse(const std::string& text, const char* what) {
    try {
        JsonRecord::Json j = JsonRecord::Json::parse(text);
        T record{};
        JsonRecord::ReadRecord(j, record, false);
        if constexpr (requires { RemoteRanges::Check(record); }) RemoteRanges::Check(record);
        return record;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(what) + " could not be parsed: " + e.what());
    }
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
