#pragma once

#include "Engine/Core/Log.h"

#include <string>
#include <vector>

namespace fenceline {

/// Collects the messages logged while it lives, for a test that expects some. They then don't fail the test.
class LogCapture {
public:
    LogCapture()
        : _previous(Log::Redirect([this](Log::Level, std::string_view text) { messages.emplace_back(text); })) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::Redirect(std::move(_previous)); }

    std::vector<std::string> messages;

private:
    Log::Sink _previous;
};

} // namespace fenceline
