/*
 * Turns pointer events into lines of JSON and back. Reading goes from a size-limited file read to
 * a line-by-line parse; a helper that meets a bad value throws, and the parse loop catches it,
 * adds the line number and returns what it has so far. Recording divides pixel positions by the
 * screen size and playback multiplies them by the size at that moment, so only fractions are
 * stored. Events have to be in frame order, because playback walks them with a single cursor that
 * only moves forward.
 */
#include "engine/input/Replay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
const char* KindName(PointerEvent::Kind k) {
    switch (k) {
        case PointerEvent::Kind::Down: return "down";
        case PointerEvent::Kind::Move: return "move";
        case PointerEvent::Kind::Up: return "up";
    }
    // Reached only by a value outside the enum; the result is still a kind that the reader
    // accepts.
    return "move";
}
}  // namespace

// A missing key and a key that holds text both give nullopt. Nothing is converted, so a level
// stored as the text "3" is not found here.
std::optional<std::int64_t> ReplayHeader::Int(const std::string& key) const {
    auto it = context.find(key);
    if (it == context.end()) return std::nullopt;
    if (auto* v = std::get_if<std::int64_t>(&it->second)) return *v;
    return std::nullopt;
}

std::optional<std::string> ReplayHeader::Str(const std::string& key) const {
    auto it = context.find(key);
    if (it == context.end()) return std::nullopt;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::nullopt;
}

namespace {
using Json = nlohmann::json;

// Unwinds to the catch in ParseFile, which adds the line number. Being noreturn, it lets
// WholeNumber end without a return value.
[[noreturn]] void Refuse(const std::string& why) { throw std::runtime_error(why); }

std::string Shown(const Json& j) {
    std::string text = j.dump();
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

/// A whole number in [lo, hi]; a float that happens to be whole is accepted, 41e305 is not.
std::int64_t WholeNumber(const Json& j, const char* name, std::int64_t lo, std::int64_t hi) {
    const std::string range = std::to_string(lo) + ".." + std::to_string(hi);
    if (j.is_number_integer()) {
        // The parser stores non-negative integers as unsigned. They are compared with hi as
        // unsigned first, so a value above INT64_MAX fails there and is never cast to a negative
        // number. This relies on hi not being negative.
        bool inRange = j.is_number_unsigned()
                           ? j.get<std::uint64_t>() <= std::uint64_t(hi) && std::int64_t(j.get<std::uint64_t>()) >= lo
                           : j.get<std::int64_t>() >= lo && j.get<std::int64_t>() <= hi;
        if (inRange) return j.get<std::int64_t>();
    } else if (j.is_number_float()) {
        double v = j.get<double>();
        // 3.0 passes as 3, while 3.5 differs from its floor and is refused. The range is tested
        // before the cast because converting an out-of-range double to an integer is undefined.
        if (std::isfinite(v) && v == std::floor(v) && v >= double(lo) && v <= double(hi)) return std::int64_t(v);
    } else {
        Refuse(std::string(name) + " must be a number, not " + Shown(j));
    }
    Refuse(std::string(name) + " " + Shown(j) + " is not a whole number in " + range);
}

float Position(const Json& event, const char* name) {
    auto it = event.find(name);
    if (it == event.end()) Refuse(std::string("no ") + name);
    if (!it->is_number()) Refuse(std::string(name) + " must be a number, not " + Shown(*it));
    double v = it->get<double>();
    if (!std::isfinite(v) || v < ReplayLimits::kMinPosition || v > ReplayLimits::kMaxPosition)
        Refuse(std::string(name) + " " + Shown(*it) + " is outside the screen fractions " +
               std::to_string(int(ReplayLimits::kMinPosition)) + ".." + std::to_string(int(ReplayLimits::kMaxPosition)));
    return float(v);
}

ReplayHeader HeaderFrom(const Json& j) {
    ReplayHeader h;
    // The version is checked before the other members, so a newer format is refused for its
    // version and not for some member this code does not know. ParseFile has already made sure
    // that "replay" is present.
    h.version = int(WholeNumber(j.at("replay"), "replay format", 1, std::numeric_limits<int>::max()));
    if (h.version > ReplayHeader::kVersion)
        Refuse("replay format " + std::to_string(h.version) + " is newer than this game reads (" +
               std::to_string(ReplayHeader::kVersion) + ")");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "replay") continue;
        if (key == "seed") {
            // The seed may use the full unsigned 64-bit range, which WholeNumber's signed limits
            // cannot express, so it has its own test. Unlike there, a float such as 1.0 is
            // refused.
            if (!it->is_number_integer() || (!it->is_number_unsigned() && it->get<std::int64_t>() < 0))
                Refuse("seed " + Shown(*it) + " is not a whole number of 0 or more");
            h.seed = it->get<std::uint64_t>();
        } else if (key == "width") {
            h.width = int(WholeNumber(*it, "width", 1, ReplayLimits::kMaxWindowSide));
        } else if (key == "height") {
            // Negative integers such as -5 take this branch and non-negative ones the next. A
            // number above INT64_MAX fits neither, since context holds signed values, and ends in
            // the refusal below.
            h.height = int(WholeNumber(*it, "height", 1, ReplayLimits::kMaxWindowSide));
        } else if (it->is_number_integer() && !it->is_number_unsigned()) {
            h.context[key] = it->get<std::int64_t>();
        } else if (it->is_number_unsigned() && it->get<std::uint64_t>() <= std::uint64_t(INT64_MAX)) {
            h.context[key] = std::int64_t(it->get<std::uint64_t>());
        } else if (it->is_string()) {
            h.context[key] = it->get<std::string>();
        } else {
            Refuse("header member '" + key + "' is neither a whole number nor a text");
        }
    }
    return h;
}

ReplayEvent EventFrom(const Json& j) {
    if (!j.is_object()) Refuse("expected an object, got " + Shown(j));
    ReplayEvent e;
    auto frame = j.find("frame");
    if (frame == j.end()) Refuse("no frame");
    e.frame = WholeNumber(*frame, "frame", 0, ReplayLimits::kMaxFrame);
    // The finger is the one optional member: without it the event keeps finger 0, the mouse. A
    // missing frame, kind, x or y refuses the line.
    if (auto finger = j.find("finger"); finger != j.end())
        e.event.finger = int(WholeNumber(*finger, "finger", 0, ReplayLimits::kMaxFinger));
    auto kindIt = j.find("kind");
    if (kindIt == j.end() || !kindIt->is_string()) Refuse("kind must be \"down\", \"move\" or \"up\"");
    const std::string& kind = kindIt->get_ref<const std::string&>();
    if (kind == "down") e.event.kind = PointerEvent::Kind::Down;
    else if (kind == "move") e.event.kind = PointerEvent::Kind::Move;
    else if (kind == "up") e.event.kind = PointerEvent::Kind::Up;
    else Refuse("unknown kind " + Shown(*kindIt));
    e.event.position = {Position(j, "x"), Position(j, "y")};
    return e;
}
}  // namespace

ReplayFile Replay::ParseFile(const std::string& text, std::string* error) {
    ReplayFile file;
    std::vector<ReplayEvent>& out = file.events;
    std::size_t at = 0;
    int lineNo = 0;
    bool first = true;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        // The last line may lack its newline. For "a\nb" the second pass ends at 3 and sets `at`
        // to 4, past the size, which ends the loop.
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + at, end - at);
        at = end + 1;
        ++lineNo;
        // Blank lines are counted in lineNo but leave `first` alone, so a header may follow them.
        // Accepting \r here keeps blank lines in CRLF files from being parsed.
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        try {
            Json j = Json::parse(line);
            if (j.is_object() && j.contains("replay")) {
                if (!first) Refuse("a header belongs on the first line");
                first = false;
                // If HeaderFrom throws, the assignment never happens and file.header stays empty.
                file.header = HeaderFrom(j);
                continue;
            }
            first = false;
            ReplayEvent e = EventFrom(j);
            // Equal frames are fine, as several events can share one: 5, 5, 7 is accepted, while
            // 5, 7, 6 stops at the third event.
            if (!out.empty() && e.frame < out.back().frame)
                Refuse("frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(out.back().frame));
            out.push_back(e);
        } catch (const std::exception& ex) {
            // JSON syntax errors and refusals both derive from std::exception and end here.
            // `error` is not written on success, so a caller that reuses the string has to clear
            // it first.
            if (error) *error = "line " + std::to_string(lineNo) + ": " + ex.what();
            return file;
        }
    }
    return file;
}

namespace {
/// The whole text of a regular file of at most `limit` bytes, or the reason it cannot be read.
/// Opened without blocking, then checked on the open descriptor, so a FIFO or a device in
/// its place can neither hang the run nor feed it forever.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit, std::string& why) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    // Closes the descriptor on every way out below, including an exception from a failed
    // allocation.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) {
        why = "it is a folder";
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "it is not a regular file (a FIFO, device or socket)";
        return std::nullopt;
    }
    // Refuses an oversized file before reading any of it. The shift turns bytes into MiB for the
    // message: 16 << 20 bytes shows as 16.
    if (std::uint64_t(st.st_size) > limit) {
        why = "it is larger than " + std::to_string(limit >> 20) + " MiB";
        return std::nullopt;
    }
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal can interrupt the read before any data arrives; that is no failure, so it is
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, std::size_t(n));
        // Checked after each chunk, so the text can pass the limit by at most one 64 KiB buffer.
        if (text.size() > limit) {  // grew while being read
            why = "it is larger than " + std::to_string(limit >> 20) + " MiB";
            return std::nullopt;
        }
    }
    return text;
}
}  // namespace

ReplayFile Replay::ReadFile(const std::string& path, std::string* error) {
    std::string why;
    std::optional<std::string> text = ReadRegularFile(path, ReplayLimits::kMaxFileBytes, why);
    if (!text) {
        // The result is as empty as that of an empty file; only `error` tells the two apart.
        if (error) *error = "cannot read " + path + ": " + why;
        return {};
    }
    return ParseFile(*text, error);
}

std::vector<ReplayEvent> Replay::Parse(const std::string& text, std::string* error) {
    return ParseFile(text, error).events;
}

std::vector<ReplayEvent> Replay::Read(const std::string& path, std::string* error) {
    return ReadFile(path, error).events;
}

std::string Replay::FormatHeader(const ReplayHeader& h) {
    // The ordered type keeps members in the order they are added, so "replay" comes first; the
    // plain json type would sort them by name.
    nlohmann::ordered_json j;
    j["replay"] = h.version;
    j["seed"] = h.seed;
    j["width"] = h.width;
    j["height"] = h.height;
    for (const auto& [key, value] : h.context) {
        if (auto* n = std::get_if<std::int64_t>(&value)) j[key] = *n;
        else j[key] = std::get<std::string>(value);
    }
    return j.dump();
}

// Writes the position as it stands, so the caller must already have turned pixels into fractions,
// as Record does.
std::string Replay::Format(const ReplayEvent& e) {
    nlohmann::ordered_json j;
    j["frame"] = e.frame;
    j["finger"] = e.event.finger;
    j["kind"] = KindName(e.event.kind);
    j["x"] = e.event.position.x;
    j["y"] = e.event.position.y;
    return j.dump();
}

void ReplayPlayer::Feed(std::int64_t frame) {
    // With `<=`, events of skipped frames arrive late but in order. For events at 3, 5 and 5,
    // Feed(4) sends the first and Feed(5) both others. The cursor never goes back, so an earlier
    // frame sends nothing again.
    while (_next < _events.size() && _events[_next].frame <= frame) {
        PointerEvent e = _events[_next].event;
        // A stored x of 0.5 becomes 270 on a screen 540 wide and 540 on one 1080 wide.
        e.position = {e.position.x * float(Screen::width()), e.position.y * float(Screen::height())};
        Input::Feed(e);
        ++_next;
    }
}

ReplayRecorder::ReplayRecorder(const std::string& path, const ReplayHeader& header) {
    // Mode "w" empties an existing file. If opening fails, _file stays null, ok() reports it and
    // Record does nothing.
    _file = std::fopen(path.c_str(), "w");
    if (!_file) return;
    std::fprintf(_file, "%s\n", Replay::FormatHeader(header).c_str());
    std::fflush(_file);
}

ReplayRecorder::~ReplayRecorder() {
    if (_file) std::fclose(_file);
}

// Frames must not decrease from call to call. That is not checked here, and ParseFile would stop
// at the first line that goes back.
void ReplayRecorder::Record(std::int64_t frame, const std::vector<PointerEvent>& events) {
    if (!_file) return;
    for (const PointerEvent& e : events) {
        // The reader would refuse such a finger and drop the rest of the file with it, so the
        // event is left out.
        if (e.finger < 0 || e.finger > ReplayLimits::kMaxFinger) continue;
        ReplayEvent r{frame, e};
        // Written within what the reader accepts: a drag far outside the window stays at
        // the edge of the allowed band.
        auto fraction = [](float pixels, int side) {
            double f = double(pixels) / double(side);
            // A screen side of 0 gives infinity or NaN, and clamp would let NaN through, so both
            // become 0 first. An ordinary 1350 pixels on a side of 540 is 2.5 and is written as 2.
            if (!std::isfinite(f)) f = 0;
            return float(std::clamp(f, ReplayLimits::kMinPosition, ReplayLimits::kMaxPosition));
        };
        r.event.position = {fraction(e.position.x, Screen::width()), fraction(e.position.y, Screen::height())};
        std::string line = Replay::Format(r);
        std::fprintf(_file, "%s\n", line.c_str());
    }
    // Flushed once per call, so the lines of finished frames survive a later crash of the process.
    std::fflush(_file);
}

}  // namespace engine
