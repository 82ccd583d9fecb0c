// The engine's log: every line goes to standard error (unless silenced), to the log
// file when one is open, and to the registered sinks (tests capture lines through one).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Exception(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    /// Also writes every line to `path` (appending); returns false when it cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    static void SetEcho(bool toStandardError);

    /// Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

}  // namespace engine
