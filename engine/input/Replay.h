// Replays: the pointer events of a run with the frame each happened on, one JSON object
// per line: {"frame": 120, "finger": 0, "kind": "down", "x": 0.5, "y": 0.25}
// Positions are fractions of the screen size, so a replay plays at any window size.
#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

struct ReplayEvent {
    std::int64_t frame = 0;
    PointerEvent event;
};

class Replay {
public:
    /// Reads a replay file; on a broken line logs it and returns what came before.
    static std::vector<ReplayEvent> Read(const std::string& path, std::string* error = nullptr);
    static std::vector<ReplayEvent> Parse(const std::string& text, std::string* error = nullptr);
    static std::string Format(const ReplayEvent& e);
};

/// Feeds a replay into Input frame by frame.
class ReplayPlayer {
public:
    explicit ReplayPlayer(std::vector<ReplayEvent> events) : _events(std::move(events)) {}
    /// Feeds the events of `frame`.
    void Feed(std::int64_t frame);
    bool Finished() const { return _next >= _events.size(); }

private:
    std::vector<ReplayEvent> _events;
    std::size_t _next = 0;
};

/// Appends the pointer events of every frame to a file.
class ReplayRecorder {
public:
    explicit ReplayRecorder(const std::string& path);
    ~ReplayRecorder();
    bool ok() const { return _file != nullptr; }
    void Record(std::int64_t frame, const std::vector<PointerEvent>& events);

private:
    std::FILE* _file = nullptr;
};

}  // namespace engine
