#include "engine/device/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/core/log.h"

namespace talvoro::Files {
namespace {

namespace fs = std::filesystem;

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

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

bool WriteAndFlush(const fs::path& file, std::string_view bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    const bool flushed = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    return close(descriptor) == 0 && flushed;
}

}  // namespace

const fs::path& DataDirectory() {
    return DataDirectorySlot();
}

void SetDataDirectory(const fs::path& directory) {
    const fs::path normal = fs::absolute(directory).lexically_normal();
    DataDirectorySlot() = normal.has_filename() ? normal : normal.parent_path();
}

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool WriteWhole(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;  // a folder that can't be made shows when the file is opened
    fs::create_directories(file.parent_path(), ignored);
    const fs::path draft = file.string() + ".tmp";
    if (WriteAndFlush(draft, bytes) && rename(draft.c_str(), file.c_str()) == 0) return true;

    LogError("Can't write " + file.string() + ": " + std::strerror(errno));
    unlink(draft.c_str());
    return false;
}

}  // namespace talvoro::Files
