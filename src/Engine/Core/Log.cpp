/*
 * Passes each message to one process-wide sink, or to standard error while none is set, and counts
 * errors however they are delivered.
 */
#include "Engine/Core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace fenceline::Log {
namespace {

std::mutex sinkMutex;
Sink currentSink;
std::atomic<int> errorCount;

void Print(Level level, std::string_view message) {
    static constexpr const char* PREFIXES[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", PREFIXES[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

} // namespace

void Write(Level level, std::string_view message) {
    if (level == Level::Error)
        ++errorCount;
    // Held while the sink runs, so messages arrive one at a time and a sink must not itself write
    // or redirect.
    const std::scoped_lock lock{sinkMutex};
    if (currentSink)
        currentSink(level, message);
    else
        Print(level, message);
}

Sink Redirect(Sink sink) {
    const std::scoped_lock lock{sinkMutex};
    return std::exchange(currentSink, std::move(sink));
}

int ErrorCount() { return errorCount; }

void CurrentException() {
    try {
        // Rethrowing recovers the exception's type; outside a handler this would terminate the
        // program.
        throw;
    } catch (const std::exception& exception) {
        Write(Level::Error, exception.what());
    } catch (...) {
        Write(Level::Error, "unknown exception");
    }
}

} // namespace fenceline::Log
