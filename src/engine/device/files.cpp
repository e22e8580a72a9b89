#include "engine/device/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"
#include "engine/device/parse_number.h"
#include "engine/device/replace.h"

namespace talvoro::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraft = ".tmp";

fs::path DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return xdg;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

fs::path& DataDirectorySlot() {
    static fs::path directory = DataHome() / "talvoro/data";
    return directory;
}

std::string Cause(int error) {
    return std::strerror(error);
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

// Nothing when the bytes are on the disk, else why not.
std::optional<std::string> WriteAndSync(const fs::path& file, std::string_view bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) return Cause(errno);
    std::optional<std::string> failure;
    if (!WriteAll(descriptor, bytes) || fsync(descriptor) != 0) failure = Cause(errno);
    if (close(descriptor) != 0 && !failure) failure = Cause(errno);
    return failure;
}

// A rename is on the disk once its folder is. Some file systems can't sync a folder, and say so.
std::optional<std::string> SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return "can't open its folder: " + Cause(errno);
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
    const int error = errno;
    close(descriptor);
    if (!synced) return "can't sync its folder: " + Cause(error);
    return std::nullopt;
}

fs::path DraftOf(const fs::path& file) {
    static std::atomic<unsigned> count;
    return file.string() + std::string(kDraft) + "." + std::to_string(getpid()) + "." +
           std::to_string(count++);
}

}  // namespace

std::optional<std::string> Replace(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;  // a folder that can't be made shows when the draft is opened
    fs::create_directories(file.parent_path(), ignored);
    const fs::path draft = DraftOf(file);
    auto failure = WriteAndSync(draft, bytes);
    if (!failure && rename(draft.c_str(), file.c_str()) != 0) failure = Cause(errno);
    if (failure) {
        unlink(draft.c_str());
        return failure;
    }
    return SyncFolder(file.parent_path());
}

namespace {

// The process whose draft this is, when the name says; 0 for a draft of an older build, which
// named it by the file alone.
std::optional<pid_t> DraftOwner(const std::string& name) {
    const size_t draft = name.rfind(kDraft);
    if (draft == std::string::npos) return std::nullopt;
    const std::string_view tail = std::string_view(name).substr(draft + kDraft.size());
    if (tail.empty()) return 0;
    const size_t dot = tail.find('.', 1);
    if (tail[0] != '.' || dot == std::string_view::npos) return std::nullopt;
    const auto owner = ParseNumber<int>(tail.substr(1, dot - 1));
    if (!owner || *owner <= 0 || !ParseNumber<unsigned>(tail.substr(dot + 1))) {
        return std::nullopt;
    }
    return *owner;
}

bool IsGone(pid_t process) {
    return kill(process, 0) != 0 && errno == ESRCH;
}

}  // namespace

const fs::path& DataDirectory() {
    return DataDirectorySlot();
}

void SetDataDirectory(const fs::path& directory) {
    const fs::path normal = fs::absolute(directory).lexically_normal();
    DataDirectorySlot() = normal.has_filename() ? normal : normal.parent_path();
}

FileRead ReadUpTo(const fs::path& file, std::size_t limit) {
    using enum FileRead::Status;
    // Not blocking, so that a pipe in the file's place can't hold the game up.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        if (errno == ENOENT) return {};
        return {.status = Unreadable, .cause = Cause(errno)};
    }
    FileRead found{.status = Read};
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        found = {.status = Unreadable, .cause = Cause(errno)};
    } else if (!S_ISREG(status.st_mode)) {
        found = {.status = Unreadable, .cause = "it is not a file"};
    } else if (static_cast<std::size_t>(status.st_size) > limit) {
        found = {.status = TooLarge, .cause = std::to_string(status.st_size) + " bytes"};
    } else {
        // The file may grow while it is read: no more than one byte past the limit is taken.
        found.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
        std::size_t length = 0;
        for (;;) {
            if (length == found.bytes.size()) {
                if (length > limit) break;
                found.bytes.resize(std::min(limit + 1, 2 * length));
            }
            const ssize_t got = read(descriptor, &found.bytes[length], found.bytes.size() - length);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                if (got < 0) found = {.status = Unreadable, .cause = Cause(errno)};
                break;
            }
            length += static_cast<std::size_t>(got);
        }
        if (found.status == Read && length > limit) {
            found = {.status = TooLarge, .cause = "more than " + std::to_string(limit) + " bytes"};
        }
        found.bytes.resize(found.status == Read ? length : 0);
    }
    close(descriptor);
    return found;
}

std::optional<std::string> Read(const fs::path& file) {
    FileRead found = ReadUpTo(file, std::string().max_size() - 1);
    if (found.status != FileRead::Status::Read) return std::nullopt;
    return std::move(found.bytes);
}

bool WriteWhole(const fs::path& file, std::string_view bytes) {
    const auto failure = Replace(file, bytes);
    if (failure) LogError("Can't write " + file.string() + ": " + *failure);
    return !failure;
}

void RemoveStrayDrafts(const fs::path& folder) {
    // A draft of an older build may be in the middle of its write; give it a while.
    const auto oldEnough = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const auto owner = DraftOwner(entry.path().filename().string());
        if (!owner || !entry.is_regular_file(error)) continue;
        const bool stray = *owner == 0 ? entry.last_write_time(error) < oldEnough : IsGone(*owner);
        if (stray) fs::remove(entry.path(), error);
    }
}

}  // namespace talvoro::Files
