// Fuzzes the replay reader: any text gives a header and events within the reader's limits
// (or a line-numbered error), never a crash or undefined behaviour; what it read writes out
// and reads back as the same replay.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/input/Replay.h"

using namespace engine;

namespace {
bool Same(const ReplayEvent& a, const ReplayEvent& b) {
    return a.frame == b.frame && a.event.finger == b.event.finger && a.event.kind == b.event.kind &&
           a.event.position == b.event.position;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    ReplayFile file = Replay::ParseFile(text, &error);
    if (!error.empty() && error.rfind("line ", 0) != 0) std::abort();  // a bad line is always named
    std::string written;
    if (file.header) {
        if (file.header->version < 1 || file.header->version > ReplayHeader::kVersion) std::abort();
        if (file.header->width < 1 || file.header->height < 1) std::abort();
        written += Replay::FormatHeader(*file.header) + "\n";
    }
    std::int64_t last = 0;
    for (const ReplayEvent& e : file.events) {
        if (e.frame < last || e.frame > ReplayLimits::kMaxFrame) std::abort();
        if (e.event.finger < 0 || e.event.finger > ReplayLimits::kMaxFinger) std::abort();
        for (float v : {e.event.position.x, e.event.position.y})
            if (!std::isfinite(v) || v < ReplayLimits::kMinPosition || v > ReplayLimits::kMaxPosition) std::abort();
        last = e.frame;
        written += Replay::Format(e) + "\n";
    }
    std::string again;
    ReplayFile back = Replay::ParseFile(written, &again);
    if (!again.empty() || back.events.size() != file.events.size() || back.header.has_value() != file.header.has_value())
        std::abort();
    for (std::size_t i = 0; i < back.events.size(); ++i)
        if (!Same(back.events[i], file.events[i])) std::abort();
    if (back.header && (back.header->seed != file.header->seed || back.header->context != file.header->context))
        std::abort();
    return 0;
}
