#include "engine/core/content.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/content_list.h"
#include "engine/core/content_watch.h"
#include "engine/core/log.h"
#include "engine/device/files.h"

namespace talvoro::content {
namespace {

namespace fs = std::filesystem;

struct Root {
    fs::path folder;
    std::string label;
    std::optional<FileList> files;             // none where the folder has no list
    std::string listFault;                     // why the list that must be there isn't
    std::set<std::string, std::less<>> links;  // folders that are the sources themselves
};

// Larger than anything the build makes.
constexpr std::size_t kLargestFile = std::size_t{1} << 32;

// Only a regular file is read, and nothing waits: a pipe or a device in a file's place is refused
// at once.
Files::FileRead ReadFile(const fs::path& place) {
    return Files::ReadUpTo(place, kLargestFile);
}

// Only the program's own folder must have a list: a test's folders needn't.
Root Open(fs::path folder, std::string label, bool mustBeListed) {
    using enum Files::FileRead::Status;
    Root root{std::move(folder), std::move(label)};
    const Files::FileRead list = ReadFile(root.folder / kListName);
    if (list.status == Read) root.files = ReadList(list.bytes);
    const std::string name = root.label + "/" + kListName;
    if (list.status == Read && !root.files) {
        root.listFault = name + ": damaged: it is not a whole list";
    } else if (list.status == Missing && mustBeListed) {
        root.listFault = name + ": there is no such file (the build writes it last)";
    } else if (list.status != Read && list.status != Missing) {
        root.listFault = name + ": can't be read: " + list.cause;
    }
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(root.folder, ignored)) {
        if (entry.is_symlink(ignored)) root.links.insert(entry.path().filename());
    }
    return root;
}

std::vector<Root>& Roots() {
    static std::vector<Root> roots = [] {
        std::vector<Root> own;  // not from a list in braces, which would copy the file list
        own.push_back(Open(fs::path(ProgramFolder()) / "content", "content", true));
        return own;
    }();
    return roots;
}

std::atomic<bool> checking = true;

// Scenes are also read in the background.
std::mutex parsedMutex;
std::map<std::string, Node, std::less<>> parsed;

std::function<void(std::string_view)> locateWatcher;

struct Found {
    std::string name;        // as the error messages say it
    fs::path place;          // on disk
    const Written* written;  // by the build, when checked
    bool source;             // reached through a link into the sources, which may change
};

// What the build wrote at `path` in `root`, where that is checked.
const Written* Listing(const Root& root, const std::string& path) {
    if (!checking) return nullptr;
    if (!root.listFault.empty()) throw DamagedFile(root.listFault);
    if (!root.files) return nullptr;
    const auto entry = root.files->find(path);
    return entry == root.files->end() ? nullptr : &entry->second;
}

// Once, whichever thread asks.
void SayOnce(LogLevel level, const std::string& message) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> said;
    const std::lock_guard lock(mutex);
    if (!said.insert(message).second) return;
    level == LogLevel::Warning ? LogWarning(message) : Log(message);
}

std::optional<Found> Find(std::string_view path) {
    const fs::path asked(path);
    const bool escapes = asked.is_absolute() || path.find('\0') != std::string_view::npos ||
                         std::find(asked.begin(), asked.end(), "..") != asked.end();
    if (escapes) return {};
    // As the list has it: "streaming//x" is "streaming/x".
    const fs::path relative = asked.lexically_normal();
    const std::string key = relative.generic_string();
    const std::string top = relative.empty() ? "" : relative.begin()->string();
    for (const Root& root : Roots()) {
        std::error_code error;
        const fs::file_status status = fs::status(root.folder / relative, error);
        if (status.type() == fs::file_type::not_found) continue;
        const bool source = root.links.contains(top);
        if (status.type() != fs::file_type::regular) {
            // Something is there, but not a file that can be read.
            const std::string name = root.label + "/" + key;
            if (error) throw DamagedFile(name + ": can't be read: " + error.message());
            throw DamagedFile(name + ": it is not a regular file");
        }
        Found found{root.label + "/" + key, root.folder / relative, Listing(root, key), source};
        if (!found.written && root.files && checking) {
            SayOnce(LogLevel::Info, found.name + " is not in the build's list: read as it is");
        }
        return found;
    }
    for (const Root& root : Roots()) {
        const bool source = root.links.contains(top);
        if (Listing(root, key) && !source) throw DamagedFile(root.label + "/" + key + ": missing");
    }
    return {};
}

// As Find, for a file that is opened: the watcher hears of it.
std::optional<Found> Look(std::string_view path) {
    if (locateWatcher) locateWatcher(path);
    return Find(path);
}

// Throws unless the listed file is as the build wrote it. A source is read as it stands, so that
// a change to a scene needs no build; the log says that what the build made of it is behind.
void Check(const Found& found, const std::optional<Written>& measured,
           std::string_view cause = "") {
    std::optional<std::string> damage =
        measured ? Damage(*found.written, *measured) : "can't be read" + std::string(cause);
    if (!damage) return;
    if (!found.source) throw DamagedFile(found.name + ": " + *damage);
    SayOnce(LogLevel::Warning, found.name + " has changed since the build: read as it stands");
}

// One of another size is found out before it is read: it may be huge.
void CheckSize(const Found& found) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(found.place, error);
    if (!error && size != found.written->size) Check(found, Written{size, 0});
}

std::optional<std::string> Read(const Found& found) {
    using enum Files::FileRead::Status;
    if (found.written) CheckSize(found);
    Files::FileRead read = ReadFile(found.place);
    if (found.written) {
        const auto measured =
            read.status == Read ? std::optional(Measure(read.bytes)) : std::nullopt;
        Check(found, measured, ": " + read.cause);
    } else if (read.status != Read && read.status != Missing) {
        SayOnce(LogLevel::Warning, found.name + " can't be read: " + read.cause);
    }
    if (read.status != Read) return std::nullopt;
    return std::move(read.bytes);
}

// A file that is opened by its place is read and checked only the first time.
void CheckOnce(const Found& found) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> checked;
    {
        const std::lock_guard lock(mutex);
        if (checked.contains(found.name)) return;
    }
    CheckSize(found);
    Check(found, MeasureFile(found.place));
    const std::lock_guard lock(mutex);
    checked.insert(found.name);
}

}  // namespace

std::string ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void AddRoot(std::string folder, std::string label) {
    Roots().insert(Roots().begin(), Open(std::move(folder), std::move(label), false));
}

void ReadUnchecked() {
    checking = false;
}

void WhenLocated(std::function<void(std::string_view path)> watcher) {
    locateWatcher = std::move(watcher);
}

std::optional<std::string> Locate(std::string_view path) {
    const std::optional<Found> found = Look(path);
    if (!found) return {};
    if (found->written) CheckOnce(*found);
    return found->place;
}

bool Exists(std::string_view path) {
    {
        const std::lock_guard lock(parsedMutex);
        if (parsed.contains(path)) return true;
    }
    return Find(path).has_value();
}

std::optional<std::string> ReadText(std::string_view path) {
    const std::optional<Found> found = Look(path);
    return found ? Read(*found) : std::nullopt;
}

Node ReadYaml(std::string_view path) {
    const std::lock_guard lock(parsedMutex);
    if (const auto known = parsed.find(path); known != parsed.end()) return known->second;
    const std::optional<Found> found = Look(path);
    const std::optional<std::string> text = found ? Read(*found) : std::nullopt;
    if (!found || !text) {
        throw ContentError("content/" + std::string(path) + ": there is no such file");
    }
    return parsed[std::string(path)] = Node::Parse(*text, found->name);
}

void ForgetParsed() {
    const std::lock_guard lock(parsedMutex);
    parsed.clear();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::set<std::string> names;
    for (const Root& root : Roots()) {
        const fs::path top = root.folder / folder;
        if (!fs::is_directory(top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            const std::string name = entry.path().lexically_relative(top);
            if (entry.is_regular_file() && name.ends_with(extension)) {
                names.insert(name.substr(0, name.size() - extension.size()));
            }
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace talvoro::content
