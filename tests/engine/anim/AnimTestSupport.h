// Shared by the animation tests: the test asset folder, a log recorder, and clips written
// inline.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"

namespace animtest {

/// tests/engine/anim/data, found from this file's own path.
inline std::string DataDir() {
    return std::string(FORKFALL_TESTS_DIR "/engine/anim/data");
}

/// Collects the log lines of a level while alive.
class LogRecorder {
public:
    explicit LogRecorder(engine::LogLevel level = engine::LogLevel::Warning) {
        _id = engine::Log::AddSink([this, level](engine::LogLevel l, const std::string& line) {
            if (int(l) >= int(level)) lines.push_back(line);
        });
    }
    ~LogRecorder() { engine::Log::RemoveSink(_id); }
    int Count(const std::string& part) const {
        int n = 0;
        for (auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;

private:
    int _id = 0;
};

inline std::shared_ptr<const engine::AnimationClip> Clip(const std::string& json) {
    return std::make_shared<engine::AnimationClip>(
        engine::AnimationClip::FromJson(engine::Json::parse(json), "test clip"));
}

}  // namespace animtest
