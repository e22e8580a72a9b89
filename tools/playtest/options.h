#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/device/device.h"
#include "engine/device/display.h"

namespace talvoro {

// The options or the route can't be read.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
    std::string route;
    std::string saves;  // a fresh temporary folder when empty
    std::string trace;
    PixelSize size{960, 540};
    float fps = 60;
    std::uint64_t seed = 1;
    Language language = Language::English;
    std::optional<int> difficulty;
    bool show = false;
    bool noSwitch = false;

    // Throws UsageError.
    static PlaytestOptions Parse(std::span<const std::string_view> arguments);
};

}  // namespace talvoro
