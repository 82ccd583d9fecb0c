/*
 * Sends each line to standard error, then to the open file, then to the sinks. The level helpers
 * all end in Log::Write, and the outputs share one state object.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine {

namespace {
struct LogState {
    std::FILE* file = nullptr;
    bool echo = true;
    int nextId = 1;
    std::map<int, Log::Sink> sinks;
};
// Built on first use, so logging also works from static initialisers in other source files.
LogState& S() {
    static LogState s;
    return s;
}
}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }
void Log::Exception(std::string_view line) { Write(LogLevel::Exception, line); }

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = S();
    if (s.echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file) {
        std::fwrite(line.data(), 1, line.size(), s.file);
        std::fputc('\n', s.file);
        // Flushed per line, so what was logged before a crash is already out of the process.
        std::fflush(s.file);
    }
    if (!s.sinks.empty()) {
        std::string text(line);
        auto sinks = s.sinks;  // a sink may add or remove sinks
        for (auto& [id, sink] : sinks) sink(level, text);
    }
}

// The previous file is closed first, so a failed open leaves no log file at all.
bool Log::OpenFile(const std::string& path) {
    CloseFile();
    S().file = std::fopen(path.c_str(), "a");
    return S().file != nullptr;
}

void Log::CloseFile() {
    if (S().file) std::fclose(S().file);
    S().file = nullptr;
}

void Log::SetEcho(bool toStandardError) { S().echo = toStandardError; }

int Log::AddSink(Sink sink) {
    // Ids count up and are not reused after a removal, so an old id cannot remove a newer sink.
    int id = S().nextId++;
    S().sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) { S().sinks.erase(id); }

}  // namespace engine
