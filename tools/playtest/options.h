#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/device.h"
#include "engine/device/display.h"

namespace talvoro {

// The options or the route can't be read.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
    std::vector<std::string> operands;  // the words that are no options
    std::string saves;                  // a fresh temporary folder when empty
    std::string trace;
    PixelSize size{960, 540};
    float fps = 60;
    std::uint64_t seed = 1;
    Language language = Language::English;
    std::optional<int> difficulty;
    bool show = false;
    bool noSwitch = false;
    bool retry = false;
    bool debugLog = false;  // --debug on: the debug log goes to standard error
};

// Runs a tool with the options in `arguments`, or prints its usage for --help. Whatever it throws
// is printed and becomes the exit status: 2 for a UsageError, else 1.
int RunTool(const std::vector<std::string_view>& arguments, const char* usage,
            int (*tool)(const PlaytestOptions&));

}  // namespace talvoro
