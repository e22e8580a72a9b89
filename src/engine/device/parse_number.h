#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace talvoro {

// The finite number that the whole of the text spells, in any locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace talvoro
