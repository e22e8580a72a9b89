#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The list that the build writes last into a content folder: the size and hash of every file in
// it. A file that was cut short, changed or lost since then stops the load, where it could
// otherwise still parse and load in part.
namespace talvoro::content {

inline constexpr char kListName[] = "hashes.txt";

struct Written {
    std::uint64_t size = 0;
    std::uint64_t hash = 0;

    bool operator==(const Written&) const = default;
};

// By path below the content folder.
using FileList = std::map<std::string, Written, std::less<>>;

Written Measure(std::string_view bytes);
// Read a piece at a time; empty when it can't be read.
std::optional<Written> MeasureFile(const std::filesystem::path& file);

// A line "HASH SIZE PATH" a file, and a last line that seals the others, so that a list that was
// cut short or changed is known for what it is.
std::string WriteList(const FileList& files);
// Empty unless the text is a whole list.
std::optional<FileList> ReadList(std::string_view text);

// What is wrong with a file that the build wrote as `written`, if anything.
std::optional<std::string> Damage(const Written& written, const Written& found);

}  // namespace talvoro::content
