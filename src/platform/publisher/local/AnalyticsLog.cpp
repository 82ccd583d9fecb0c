#include "src/platform/publisher/local/AnalyticsLog.h"

#include <sys/stat.h>

#include <cstdio>

#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "src/core/Debug.h"
#include "src/core/storage/AtomicFile.h"

std::string AnalyticsLog::Path() {
    return engine::Paths::persistentDataPath() + "/" + FILE_NAME;
}

std::string AnalyticsLog::RotatedPath() {
    return engine::Paths::persistentDataPath() + "/" + ROTATED_NAME;
}

void AnalyticsLog::AppendLine(const std::string& path, const std::string& rotated, const std::string& line,
                              std::size_t maxBytes) {
    struct stat st {};
    // lstat: a link or FIFO in its place is refused by the append below, never rotated into use.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && std::size_t(st.st_size) + line.size() + 1 > maxBytes &&
        st.st_size > 0) {
        if (std::rename(path.c_str(), rotated.c_str()) != 0)
            throw AtomicFile::IoError("cannot rotate " + path + " to " + rotated);
    }
    AtomicFile::Append(path, line + "\n");
}

void AnalyticsLog::Append(JsonRecord::Json record) {
    record["time"] = engine::Time::realtimeSinceStartup();
    // Item and place names come from data files: never let a bad byte stop the line.
    std::string line = record.dump(-1, ' ', false, JsonRecord::Json::error_handler_t::replace);
    Debug::Log("Publisher analytics " + line);
    try {
        AppendLine(Path(), RotatedPath(), line, MAX_BYTES);
    } catch (const std::exception& e) {
        if (!_warned) {
            _warned = true;
            Debug::LogWarning("Analytics file " + Path() + " cannot be written (" + e.what() +
                              "); events go to the log only");
        }
    }
}
