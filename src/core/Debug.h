// Debug: the game's logger. Every line gets its prefix ("Log: ", "Warning: ", "Error: ",
// "Exception: "), goes to the engine log, then to the listeners of its kind (the debug
// panel's log view subscribes here).
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "src/core/Format.h"

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    /// Logs "Exception: " and the exception's message.
    static void LogException(const std::exception& exception);
    template <class... A>
    static void LogFormat(std::string_view format, A&&... args) {
        Log(Format(format, std::forward<A>(args)...));
    }

    static engine::Event<const std::string&> OnLog;
    static engine::Event<const std::string&> OnError;
    static engine::Event<const std::string&> OnWarning;
    static engine::Event<const std::string&> OnException;

    /// Replaces the engine's handling of exception reports while it lives (the debug panel
    /// installs one): log lines pass on unchanged; for an exception it builds the wrapper's
    /// text, hands it to OnException, then passes the exception on.
    class LogHandler {
    public:
        using ExceptionCallback = std::function<void(const std::string&)>;
        explicit LogHandler(ExceptionCallback exceptionCallBack);
        ~LogHandler();
        LogHandler(const LogHandler&) = delete;
        LogHandler& operator=(const LogHandler&) = delete;

        /// Handles an exception report: OnException (if set) with the wrapper text, then
        /// the previous handler.
        void HandleException(const std::exception& exception);
        static ExceptionCallback OnException;

    private:
        std::function<void(const std::exception&)> _defaultLog;
    };

    /// What the current handler does with an exception report.
    static void ReportException(const std::exception& exception);
};

/// The wrapper exception of an exception report: "Exception: " + the inner message.
class WrappedException : public std::runtime_error {
public:
    explicit WrappedException(const std::exception& inner)
        : std::runtime_error(std::string("Exception: ") + inner.what()) {}
};
