#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace talvoro::Files {

// Where the player's data lives, with no separator at the end: "talvoro/data" under the XDG data
// home (with neither it nor HOME set, the home that the password database gives), unless told
// otherwise. It need not exist yet.
const std::filesystem::path& DataDirectory();
void SetDataDirectory(const std::filesystem::path& directory);
// Where it lives unless told otherwise, as the environment says now.
std::filesystem::path DefaultDataDirectory();

// What reading a file found. A file that is there but can't be read now (no permission, an I/O
// error, a folder in its place) is told apart from one that isn't there at all.
struct FileRead {
    enum class Status { Read, Missing, Unreadable, TooLarge };
    Status status = Status::Missing;
    std::string bytes;  // the whole file, when read
    std::string cause;  // why not, for the log
};

// A regular file read whole, unless it holds more than `limit` bytes: then nothing of it is read.
FileRead ReadUpTo(const std::filesystem::path& file, std::size_t limit);

// The bytes of a regular file; nothing when it is missing or can't be read.
std::optional<std::string> Read(const std::filesystem::path& file);

// Replaces a file whole or not at all, whenever the process dies, the power goes or the disk fills
// up, and creates the folders on the way. Each write has a draft of its own beside the file, so
// that two copies of the game may write one file at once: the last whole write wins. A failure is
// logged.
bool WriteWhole(const std::filesystem::path& file, std::string_view bytes);

// WriteWhole on a thread of its own, so that no frame waits for the disk. The writes of one file
// keep their order; one that is still waiting when a newer one comes is dropped for it. A write
// that the disk refused is tried again at the next write of any file, at WriteRefusedAgain and at
// FinishWrites, until it lands or a newer one of its file replaces it. The log says once that a
// file can't be written, and once that it was after all.
void WriteWholeLater(const std::filesystem::path& file, std::string bytes);

// Tries again what the disk refused, without waiting.
void WriteRefusedAgain();

// Tries again what the disk refused, and waits until every write asked of WriteWholeLater is done.
void FinishWrites();

// Removes the drafts in `folder` that nothing will finish: those that no process holds.
void RemoveStrayDrafts(const std::filesystem::path& folder);

}  // namespace talvoro::Files
