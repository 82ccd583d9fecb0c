// Helpers of the game tests: a fresh data folder per test and a capture of log lines.
#pragma once

#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/data/Assets.h"
#include "src/core/storage/Storage.h"

namespace testing_support {

/// A new empty data folder, used as the persistent data path while it lives.
class TempDataDir {
public:
    TempDataDir() {
        char pattern[] = "/tmp/forkfall-test-XXXXXX";
        _path = mkdtemp(pattern);
        engine::Paths::SetPersistentDataPath(_path);
        engine::Assets::SetRoot(FORKFALL_ASSETS_DIR);
        Tavro::Storage::Storage::Reset();
    }
    ~TempDataDir() {
        Tavro::Storage::Storage::Reset();
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + "/" + name; }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(file(name), std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(file(name)); }
    /// Names in the folder.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(_path))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string _path;
};

/// A full disk while it lives: no file of this process may grow past a few bytes (writes
/// fail with EFBIG, the way they fail with ENOSPC on a full disk; root is not exempt).
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_saved);
        _handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = _saved;
        tiny.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _saved{};
    void (*_handler)(int) = nullptr;
};

/// Collects every log line while it lives.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetEcho(false);
        _id = engine::Log::AddSink(
            [this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() {
        engine::Log::RemoveSink(_id);
        engine::Log::SetEcho(true);
    }
    bool Has(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    int Count(const std::string& text) const {
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }
    std::vector<std::string> lines;

private:
    int _id = 0;
};

}  // namespace testing_support
