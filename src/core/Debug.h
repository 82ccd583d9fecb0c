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
    /// text, hands it to its callback, then passes the exception on to the engine. The
    /// newest live handler handles reports; destroying handlers in any order leaves the
    /// newest of the remaining ones (or the engine's own handling) in place.
    class LogHandler {
    public:
        using ExceptionCallback = std::function<void(const std::string&)>;
        explicit LogHandler(ExceptionCallback exceptionCallBack);
        ~LogHandler();
        LogHandler(const LogHandler&) = delete;
        LogHandler& operator=(const LogHandler&) = delete;

        /// Handles an exception report: the callback (if set) with the wrapper text, then
        /// the engine's handling.
        void HandleException(const std::exception& exception);
        const ExceptionCallback& Callback() const { return _callback; }
        /// The callback of the handler in charge (empty without one).
        static ExceptionCallback OnException;

    private:
        ExceptionCallback _callback;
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
