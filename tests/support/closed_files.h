#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/device/files.h"

namespace talvoro {

// Runs `act` in a child process that can't read a file of mode 000: as the user "nobody" when this
// is root. Its exit status, or nothing when no such child could be had.
inline std::optional<int> WithoutReadingWhatIsClosed(const std::function<int()>& act) {
    const pid_t child = fork();
    if (child == 0) {
        constexpr gid_t kNobody = 65534;
        const bool dropped = geteuid() != 0 || (setgroups(0, nullptr) == 0 &&
                                                setgid(kNobody) == 0 && setuid(kNobody) == 0);
        _exit(dropped ? std::min(act(), 100) : 101);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 101) return std::nullopt;
    return WEXITSTATUS(status);
}

// What a file of mode 000 holds, read as its owner, who may not be root: it is opened to them.
inline std::optional<std::string> ReadClosed(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::permissions(file, std::filesystem::perms::owner_read,
                                 std::filesystem::perm_options::add, error);
    return Files::Read(file);
}

}  // namespace talvoro
