/*
 * Reads UTF-8 by the count of leading one bits in a lead byte, and shortens strings by whole
 * characters.
 */
#include "engine/ui/utf8.h"

#include <algorithm>
#include <bit>

namespace talvoro {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const size_t length = std::countl_one(lead);
        // A count of 0 is plain ASCII and 1 a stray continuation byte. The size is checked before
        // the bytes, so a sequence cut off by the end of the text is not whole.
        const bool whole = length >= 2 && length <= 4 && length <= text.size() &&
                           std::ranges::all_of(text.substr(1, length - 1), IsContinuation);
        if (!whole) {
            decoded += length == 0 ? lead : kReplacement;
            text.remove_prefix(1);
            continue;
        }
        // For E2 82 AC the lead leaves 2, and six bits from each further byte make 0x82 and then
        // 0x20AC.
        char32_t code = lead & (0x7F >> length);
        for (const char byte : text.substr(1, length - 1)) code = code << 6 | (byte & 0x3F);
        decoded += code;
        text.remove_prefix(length);
    }
    return decoded;
}

void PopCharacter(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace talvoro
