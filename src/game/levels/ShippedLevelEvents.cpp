/*
 * Reads level events from JSON, either from a given text or from the shipped file, through one
 * shared reader. Parse works afresh on each call, while Events keeps its result until the assets
 * root changes.
 */
#include "src/game/levels/ShippedLevelEvents.h"

#include <optional>

#include "engine/data/Assets.h"
#include "src/core/storage/JsonRecord.h"
#include "src/game/levels/ShippedRecord.h"

namespace GameManagement::ShippedLevelEvents {

namespace {
struct EventsFile {
    std::vector<LevelEvent> OrderOfEvents;
    template <class V>
    void visit(V& v) {
        v("OrderOfEvents", OrderOfEvents);
    }
};
// The reader holds a reference to `file`, which must therefore outlive it; both callers keep it in
// a local variable during the read.
ShippedRecord::Reader Reader(EventsFile& file) {
    return [&file](const engine::Json& j, std::vector<std::string>& problems) {
        JsonRecord::ReadRecord(j, file, true, &problems);
    };
}
}  // namespace

std::vector<LevelEvent> Parse(const std::string& text, const std::string& source) {
    EventsFile file;
    if (!ShippedRecord::Parse(text, source, "Level events", "no events", Reader(file))) return {};
    return file.OrderOfEvents;
}

const std::vector<LevelEvent>& Events() {
    // Read per assets folder: tests and the level tools may point the game at another one.
    static std::string root;
    static std::optional<std::vector<LevelEvent>> events;
    if (!events || root != engine::Assets::Root()) {
        root = engine::Assets::Root();
        EventsFile file;
        // Storing an empty list before the read means that a failure is remembered and not retried
        // for the same root. It also destroys the previous events, so pointers to them must not be
        // kept across a change of root.
        events.emplace();
        if (ShippedRecord::Read(FILE, "Level events", "the level order has no events", Reader(file)))
            *events = std::move(file.OrderOfEvents);
    }
    return *events;
}

}  // namespace GameManagement::ShippedLevelEvents
