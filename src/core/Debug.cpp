#include "src/core/Debug.h"

#include "engine/core/Log.h"

engine::Event<const std::string&> Debug::OnLog;
engine::Event<const std::string&> Debug::OnError;
engine::Event<const std::string&> Debug::OnWarning;
engine::Event<const std::string&> Debug::OnException;
Debug::LogHandler::ExceptionCallback Debug::LogHandler::OnException;

namespace {
// The engine's handling of exception reports; a LogHandler replaces it while it lives.
std::function<void(const std::exception&)>& CurrentExceptionHandler() {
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
    WrappedException wrapped(exception);
    ReportException(wrapped);
    if (OnException.HasSubscribers()) OnException.Raise(wrapped.what());
}

void Debug::ReportException(const std::exception& exception) { CurrentExceptionHandler()(exception); }

Debug::LogHandler::LogHandler(ExceptionCallback exceptionCallBack) : _defaultLog(CurrentExceptionHandler()) {
    OnException = std::move(exceptionCallBack);
    CurrentExceptionHandler() = [this](const std::exception& e) { HandleException(e); };
}

Debug::LogHandler::~LogHandler() { CurrentExceptionHandler() = _defaultLog; }

void Debug::LogHandler::HandleException(const std::exception& exception) {
    WrappedException wrapped(exception);
    if (OnException) OnException(wrapped.what());
    if (_defaultLog) _defaultLog(exception);
}
