#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace fenceline::Log {

/// An error is a fault in the program: the tests and `playtest` fail on one. Trouble that the game expects and
/// survives, such as a full disk, is a warning.
enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Any thread may write.
void Write(Level level, std::string_view message);

/// Sends messages to `sink` in place of the standard error stream, and answers the previous sink.
Sink Redirect(Sink sink);

int ErrorCount();

/// Logs the exception being handled as an error.
void CurrentException();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `body`; an exception ends it, is logged and goes no further.
template <class Body>
void Guarded(Body&& body) noexcept {
    try {
        body();
    } catch (...) {
        CurrentException();
    }
}

} // namespace fenceline::Log
