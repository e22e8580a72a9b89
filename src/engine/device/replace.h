#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace talvoro::Files {

// WriteWhole without the log: nothing when the file is replaced, else why not.
std::optional<std::string> Replace(const std::filesystem::path& file, std::string_view bytes);

}  // namespace talvoro::Files
