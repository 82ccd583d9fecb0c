#include "src/platform/publisher/local/AnalyticsLog.h"

#include <fstream>

#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "src/core/Debug.h"

std::string AnalyticsLog::Path() {
    return engine::Paths::persistentDataPath() + "/" + FILE_NAME;
}

void AnalyticsLog::Append(JsonRecord::Json record) {
    record["time"] = engine::Time::realtimeSinceStartup();
    // Item and place names come from data files: never let a bad byte stop the line.
    std::string line = record.dump(-1, ' ', false, JsonRecord::Json::error_handler_t::replace);
    Debug::Log("Publisher analytics " + line);
    std::ofstream out(Path(), std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (!out && !_warned) {
        _warned = true;
        Debug::LogWarning("Analytics file " + Path() + " cannot be written; events go to the log only");
    }
}
