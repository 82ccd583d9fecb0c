#include "src/game/levels/ShippedLevelEvents.h"

#include <optional>

#include "engine/data/Assets.h"
#include "src/core/Debug.h"
#include "src/core/storage/JsonRecord.h"

namespace GameManagement::ShippedLevelEvents {

namespace {
struct EventsFile {
    std::vector<LevelEvent> OrderOfEvents;
    template <class V>
    void visit(V& v) {
        v("OrderOfEvents", OrderOfEvents);
    }
};
}  // namespace

std::vector<LevelEvent> Parse(const std::string& text, const std::string& source) {
    EventsFile file;
    try {
        const JsonRecord::Json j = JsonRecord::Json::parse(text);
        if (!j.is_object()) {
            Debug::LogWarning("Level events: " + source + " is not a JSON object; no events");
            return {};
        }
        std::vector<std::string> problems;
        JsonRecord::ReadRecord(j, file, true, &problems);
        for (const std::string& p : problems) Debug::LogWarning("Level events: " + source + ": " + p);
    } catch (const std::exception& e) {
        Debug::LogWarning("Level events: " + source + " not read (" + e.what() + "); no events");
        return {};
    }
    return file.OrderOfEvents;
}

const std::vector<LevelEvent>& Events() {
    // Read per assets folder: tests and the level tools may point the game at another one.
    static std::string root;
    static std::optional<std::vector<LevelEvent>> events;
    if (!events || root != engine::Assets::Root()) {
        root = engine::Assets::Root();
        events.emplace();
        if (!engine::Assets::Exists(FILE))
            Debug::LogWarning(std::string("Level events: no ") + FILE + "; the level order has no events");
        else
            try {
                *events = Parse(engine::Assets::ReadText(FILE), FILE);
            } catch (const std::exception& e) {
                Debug::LogWarning(std::string("Level events: ") + FILE + " not read (" + e.what() + "); no events");
            }
    }
    return *events;
}

}  // namespace GameManagement::ShippedLevelEvents
