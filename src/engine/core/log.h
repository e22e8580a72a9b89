#pragma once

#include <functional>
#include <string_view>

namespace talvoro {

enum class LogLevel { Info, Warning, Error };

// The debug log: notes for whoever builds a level. Dropped unless the threshold lets them through.
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

// Drops what is less grave than `level`: at first the debug log, so that only warnings and errors
// reach a player's terminal.
void SetLogThreshold(LogLevel level);

// Sends the log somewhere other than standard error; an empty sink puts it back. Any thread may
// log, and the sink hears one message at a time.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void SetLogSink(LogSink sink);

// For a fault in the code itself: says why and stops the program.
[[noreturn]] void Panic(std::string_view message);

}  // namespace talvoro
