#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace talvoro::Files {

// Where the player's data lives, with no separator at the end: "talvoro/data" under the XDG data
// home, unless told otherwise. It need not exist yet.
const std::filesystem::path& DataDirectory();
void SetDataDirectory(const std::filesystem::path& directory);

// The bytes of a regular file; nothing when it is missing or can't be read.
std::optional<std::string> Read(const std::filesystem::path& file);

// Replaces a file whole or not at all, whenever the process dies or the disk fills up, and creates
// the folders on the way. A failure is logged.
bool WriteWhole(const std::filesystem::path& file, std::string_view bytes);

}  // namespace talvoro::Files
