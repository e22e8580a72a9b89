#include "engine/core/log.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace talvoro {
namespace {

// Any thread may log: the messages reach the sink one at a time, and whole. A sink that logs
// itself is let through.
std::recursive_mutex mutex;
LogSink sink;
std::atomic<LogLevel> threshold = LogLevel::Warning;

void Write(LogLevel level, std::string_view prefix, std::string_view message) {
    if (level < threshold) return;
    const std::lock_guard lock(mutex);
    if (sink) {
        sink(level, message);
    } else {
        // Not fmt::print, which throws when standard error is closed or full.
        std::fputs(fmt::format("{}{}\n", prefix, message).c_str(), stderr);
    }
}

}  // namespace

void Log(std::string_view message) {
    Write(LogLevel::Info, "", message);
}
void LogWarning(std::string_view message) {
    Write(LogLevel::Warning, "warning: ", message);
}
void LogError(std::string_view message) {
    Write(LogLevel::Error, "error: ", message);
}
void SetLogThreshold(LogLevel level) {
    threshold = level;
}
void SetLogSink(LogSink newSink) {
    const std::lock_guard lock(mutex);
    sink = std::move(newSink);
}

void Panic(std::string_view message) {
    SetLogSink({});
    LogError(message);
    std::abort();
}

}  // namespace talvoro
