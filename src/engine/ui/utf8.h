#pragma once

#include <string>
#include <string_view>

namespace talvoro {

// Bytes that are not valid UTF-8 each read as the replacement character.
std::u32string DecodeUtf8(std::string_view text);

// Removes the last character, however many bytes it has.
void PopCharacter(std::string& text);

}  // namespace talvoro
