// AnalyticsLog: the offline SDK's analytics transport: each call becomes one JSON line
// appended to analytics.jsonl in the data folder, and the same line goes to the log.
#pragma once

#include <string>

#include "src/core/storage/JsonRecord.h"

class AnalyticsLog {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    /// Adds the time of the call to `record`, appends it as one line and logs it. A file
    /// that cannot be written is reported once in the log; the call is not retried.
    void Append(JsonRecord::Json record);
    /// The file of this run's data folder.
    static std::string Path();

private:
    bool _warned = false;
};
