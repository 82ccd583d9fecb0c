// Replays: the pointer events of a run with the frame each happened on, one JSON object
// per line: {"frame": 120, "finger": 0, "kind": "down", "x": 0.5, "y": 0.25}
// Positions are fractions of the screen size, so a replay plays at any window size.
// The first line may be a header that carries the run's context, so that a replay plays
// back the way it was recorded without extra flags:
//   {"replay": 1, "seed": 1, "width": 540, "height": 960, "level": 3, "ads": "never", "lang": "en"}
// "replay" is the format version; the runtime knows seed and window size, the rest is
// context the game writes and reads (numbers or strings).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

struct ReplayEvent {
    std::int64_t frame = 0;
    PointerEvent event;
};

/// The first line of a replay file: the context the run was recorded in.
struct ReplayHeader {
    static constexpr int kVersion = 1;  // the newest format this build reads and writes
    int version = kVersion;
    std::uint64_t seed = 1;
    int width = 540, height = 960;
    /// Game context ("level", "ads", "lang"...), kept in member order by name.
    std::map<std::string, std::variant<std::int64_t, std::string>> context;

    std::optional<std::int64_t> Int(const std::string& key) const;
    std::optional<std::string> Str(const std::string& key) const;
};

/// A whole replay file: its header when it has one, and its events.
struct ReplayFile {
    std::optional<ReplayHeader> header;
    std::vector<ReplayEvent> events;
};

/// What the reader accepts; anything outside is a broken line, named by its number.
struct ReplayLimits {
    static constexpr std::size_t kMaxFileBytes = 16u << 20;  // ~200 000 events; more is not a replay
    static constexpr std::int64_t kMaxFrame = 60ll * 60 * 60 * 24;  // a day of frames at 60 fps
    static constexpr int kMaxFinger = 31;
    // Positions are screen fractions; a drag may leave the window, but not by screens.
    static constexpr double kMinPosition = -1.0, kMaxPosition = 2.0;
    static constexpr int kMaxWindowSide = 16384;
};

class Replay {
public:
    /// Reads a replay file with its header. Only a regular file of at most
    /// ReplayLimits::kMaxFileBytes is read (a folder, FIFO or device is refused without
    /// blocking); on a broken line sets `error` ("line 7: ...") and returns what came before.
    /// A header of a newer format reads as no events, with the reason in `error`.
    static ReplayFile ReadFile(const std::string& path, std::string* error = nullptr);
    static ReplayFile ParseFile(const std::string& text, std::string* error = nullptr);
    /// The events alone (a header line, if any, is read and dropped).
    static std::vector<ReplayEvent> Read(const std::string& path, std::string* error = nullptr);
    static std::vector<ReplayEvent> Parse(const std::string& text, std::string* error = nullptr);
    static std::string Format(const ReplayEvent& e);
    static std::string FormatHeader(const ReplayHeader& h);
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
    /// Opens `path` and writes the header as its first line.
    ReplayRecorder(const std::string& path, const ReplayHeader& header);
    explicit ReplayRecorder(const std::string& path) : ReplayRecorder(path, ReplayHeader{}) {}
    ~ReplayRecorder();
    bool ok() const { return _file != nullptr; }
    void Record(std::int64_t frame, const std::vector<PointerEvent>& events);

private:
    std::FILE* _file = nullptr;
};

}  // namespace engine
