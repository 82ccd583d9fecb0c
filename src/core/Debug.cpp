/*
 * Prefixes each message, writes it to the engine log and raises it to listeners of its kind.
 * Exceptions take a longer path through one replaceable handler function. Live LogHandler objects
 * are kept in a list, and every creation or destruction reinstalls the newest one, or the engine's
 * own handling once the list is empty.
 */
#include "src/core/Debug.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

engine::Event<const std::string&> Debug::OnLog;
engine::Event<const std::string&> Debug::OnError;
engine::Event<const std::string&> Debug::OnWarning;
engine::Event<const std::string&> Debug::OnException;
Debug::LogHandler::ExceptionCallback Debug::LogHandler::OnException;

namespace {
// The engine's handling of exception reports; a LogHandler replaces it while it lives.
std::function<void(const std::exception&)>& CurrentExceptionHandler() {
    // A function-local static is built on first use, so it is ready even for a call made during
    // static initialisation.
    static std::function<void(const std::exception&)> handler = [](const std::exception& e) {
        engine::Log::Exception(e.what());
    };
    return handler;
}
}  // namespace

void Debug::Log(std::string_view message) {
    std::string line = "Log: " + std::string(message);
    engine::Log::Info(line);
    if (OnLog.HasSubscribers()) OnLog.Raise(line);
}

void Debug::LogWarning(std::string_view message) {
    std::string line = "Warning: " + std::string(message);
    engine::Log::Warning(line);
    if (OnWarning.HasSubscribers()) OnWarning.Raise(line);
}

void Debug::LogError(std::string_view message) {
    std::string line = "Error: " + std::string(message);
    engine::Log::Error(line);
    if (OnError.HasSubscribers()) OnError.Raise(line);
}

void Debug::LogException(const std::exception& exception) {
    // The wrapper supplies the prefix: "boom" reaches the listeners as "Exception: boom".
    WrappedException wrapped(exception);
    ReportException(wrapped);
    if (OnException.HasSubscribers()) OnException.Raise(wrapped.what());
}

void Debug::ReportException(const std::exception& exception) { CurrentExceptionHandler()(exception); }

namespace {
// Live handlers, oldest first; the newest one handles reports. A handler that goes away
// leaves the others as they were, in whatever order they are destroyed.
std::vector<Debug::LogHandler*>& LiveHandlers() {
    static std::vector<Debug::LogHandler*> handlers;
    return handlers;
}
std::function<void(const std::exception&)>& EngineExceptionHandler() {
    // Copies whatever handler is current on the first call, so that call must come before any
    // replacement; the LogHandler constructor sees to it.
    static std::function<void(const std::exception&)> original = CurrentExceptionHandler();
    return original;
}
void InstallNewest() {
    auto& live = LiveHandlers();
    if (live.empty()) {
        CurrentExceptionHandler() = EngineExceptionHandler();
        Debug::LogHandler::OnException = nullptr;
        return;
    }
    Debug::LogHandler* newest = live.back();
    // The lambda holds a bare pointer, so it must be replaced before that handler's life ends.
    CurrentExceptionHandler() = [newest](const std::exception& e) { newest->HandleException(e); };
    Debug::LogHandler::OnException = newest->Callback();
}
}  // namespace

Debug::LogHandler::LogHandler(ExceptionCallback exceptionCallBack) : _callback(std::move(exceptionCallBack)) {
    EngineExceptionHandler();  // remembers the engine's own handling before the first replacement
    LiveHandlers().push_back(this);
    InstallNewest();
}

Debug::LogHandler::~LogHandler() {
    auto& live = LiveHandlers();
    // Removal comes before the reinstall, otherwise this dying handler could be chosen again. With
    // A, B and C live, destroying B leaves C in charge, and destroying C then brings back A.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    InstallNewest();
}

void Debug::LogHandler::HandleException(const std::exception& exception) {
    WrappedException wrapped(exception);
    if (_callback) _callback(wrapped.what());
    // Calls the remembered engine handling, not the current handler, which would lead back here
    // without end. The engine gets the exception as it was passed in, not the wrapper.
    if (const auto& engine = EngineExceptionHandler()) engine(exception);
}
