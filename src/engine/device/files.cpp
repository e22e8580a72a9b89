#include "engine/device/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/random.h>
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
constexpr const char* kNotAFile = "it is not a regular file";

// The user's home: as the environment says, else as the password database does. A start from
// another folder must find the same saves.
fs::path Home() {
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return home;
    const passwd* user = getpwuid(getuid());
    if (user && user->pw_dir && *user->pw_dir == '/') return user->pw_dir;
    std::error_code ignored;
    return fs::current_path(ignored);
}

fs::path DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return xdg;
    return Home() / ".local/share";
}

fs::path& DataDirectorySlot() {
    static fs::path directory = DefaultDataDirectory();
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

// Nothing when the bytes are on the disk, else why not. The draft is locked while it is written:
// one that nobody holds is a stray.
std::optional<std::string> WriteAndSync(const fs::path& file, std::string_view bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) return Cause(errno);
    std::optional<std::string> failure;
    if (flock(descriptor, LOCK_EX) != 0) failure = Cause(errno);
    if (!failure && (!WriteAll(descriptor, bytes) || fsync(descriptor) != 0))
        failure = Cause(errno);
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

// Random, and new in a forked child: a process ID may come again in another PID namespace.
std::uint64_t ProcessToken() {
    static std::atomic<pid_t> owner = 0;
    static std::atomic<std::uint64_t> token = 0;
    if (owner != getpid()) {
        std::uint64_t drawn = 0;
        if (getrandom(&drawn, sizeof drawn, 0) != sizeof drawn) {
            // A kernel with no random source: the time since boot, to the nanosecond, is near as
            // good.
            drawn = std::chrono::steady_clock::now().time_since_epoch().count() ^ getpid();
        }
        token = drawn;
        owner = getpid();
    }
    return token;
}

fs::path DraftOf(const fs::path& file) {
    static std::atomic<unsigned> count;
    return fmt::format("{}{}.{:016x}.{}", file.string(), kDraft, ProcessToken(), count++);
}

}  // namespace

std::optional<std::string> Replace(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) return "can't make its folder: " + Cause(error.value());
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

// Drafts are named "X.tmp", by older builds "X.tmp.PID.N", and now "X.tmp.TOKEN.N" in hex.
bool IsDraft(const std::string& name) {
    const size_t draft = name.rfind(kDraft);
    if (draft == std::string::npos || draft == 0) return false;
    const std::string_view tail = std::string_view(name).substr(draft + kDraft.size());
    if (tail.empty()) return true;
    const size_t dot = tail.find('.', 1);
    if (tail[0] != '.' || dot == std::string_view::npos) return false;
    const std::string_view token = tail.substr(1, dot - 1);
    const bool hex = !token.empty() && token.find_first_not_of("0123456789abcdef") == token.npos;
    return hex && ParseNumber<unsigned>(tail.substr(dot + 1)).has_value();
}

// A draft that no process holds: its writer is gone, in this PID namespace or another. One made
// a moment ago and not yet locked would be taken for a stray too; its write then fails, and is
// tried again.
bool IsStray(const fs::path& draft) {
    const int descriptor = open(draft.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (descriptor < 0) return false;
    struct stat status {};
    const bool stray = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                       flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    close(descriptor);
    return stray;
}

}  // namespace

fs::path DefaultDataDirectory() {
    return DataHome() / "talvoro/data";
}

const fs::path& DataDirectory() {
    return DataDirectorySlot();
}

void SetDataDirectory(const fs::path& directory) {
    const fs::path normal = fs::absolute(directory).lexically_normal();
    DataDirectorySlot() = normal.has_filename() ? normal : normal.parent_path();
}

FileRead ReadUpTo(const fs::path& file, std::size_t limit) {
    using enum FileRead::Status;
    // Only a regular file is opened, so that a device in its place is never woken. Not blocking,
    // and looked at again once open, so that a pipe put there meanwhile can't hold the game up.
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) return {};
        return {.status = Unreadable, .cause = Cause(errno)};
    }
    if (!S_ISREG(status.st_mode)) return {.status = Unreadable, .cause = kNotAFile};
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        if (errno == ENOENT) return {};
        return {.status = Unreadable, .cause = Cause(errno)};
    }
    FileRead found{.status = Read};
    if (fstat(descriptor, &status) != 0) {
        found = {.status = Unreadable, .cause = Cause(errno)};
    } else if (!S_ISREG(status.st_mode)) {
        found = {.status = Unreadable, .cause = kNotAFile};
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
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (IsDraft(entry.path().filename().string()) && IsStray(entry.path())) {
            fs::remove(entry.path(), error);
        }
    }
}

}  // namespace talvoro::Files
