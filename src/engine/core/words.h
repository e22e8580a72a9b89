#pragma once

#include <string_view>
#include <utility>

namespace talvoro {

inline std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

// What stands before and after the first `separator`; without one, all stands before.
inline std::pair<std::string_view, std::string_view> Cut(std::string_view text,
                                                         std::string_view separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

// Takes what stands before the first `separator` off the front of `text`.
inline std::string_view TakeUntil(std::string_view& text, std::string_view separator) {
    const auto [head, rest] = Cut(text, separator);
    text = rest;
    return head;
}

}  // namespace talvoro
