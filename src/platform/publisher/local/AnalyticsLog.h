// AnalyticsLog: the offline SDK's analytics transport: each call becomes one JSON line
// appended to analytics.jsonl in the data folder, and the same line goes to the log. The
// file is rotated at MAX_BYTES: the full file becomes analytics.1.jsonl (replacing the one
// before), so the two together never hold much more than twice that.
#pragma once

#include <cstddef>
#include <string>

#include "src/core/storage/JsonRecord.h"

class AnalyticsLog {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr const char* ROTATED_NAME = "analytics.1.jsonl";
    /// Size at which the file is rotated (about 5,000 levels of events).
    static constexpr std::size_t MAX_BYTES = 1 << 20;

    /// Adds the time of the call to `record`, appends it as one line and logs it. A file
    /// that cannot be written is reported once in the log; the call is not retried.
    void Append(JsonRecord::Json record);
    /// The file of this run's data folder.
    static std::string Path();
    /// The rotated file beside it.
    static std::string RotatedPath();
    /// Appends one line to `path`, first rotating `path` to `rotated` when the line would
    /// take it past `maxBytes`; throws AtomicFile::IoError.
    static void AppendLine(const std::string& path, const std::string& rotated, const std::string& line,
                           std::size_t maxBytes);

private:
    bool _warned = false;
};
