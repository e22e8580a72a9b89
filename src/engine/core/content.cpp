#include "engine/core/content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/core/content_watch.h"

namespace talvoro::content {
namespace {

namespace fs = std::filesystem;

struct Root {
    fs::path folder;
    std::string label;
};

std::vector<Root>& Roots() {
    static std::vector<Root> roots{{fs::path(ProgramFolder()) / "content", "content"}};
    return roots;
}

// Scenes are also read in the background.
std::mutex parsedMutex;
std::map<std::string, Node, std::less<>> parsed;

std::function<void(std::string_view)> locateWatcher;

const Root* RootOf(std::string_view path) {
    const fs::path relative(path);
    const bool escapes = relative.is_absolute() || path.find('\0') != std::string_view::npos ||
                         std::find(relative.begin(), relative.end(), "..") != relative.end();
    if (escapes) return nullptr;
    for (const Root& root : Roots()) {
        std::error_code ignored;
        if (fs::is_regular_file(root.folder / relative, ignored)) return &root;
    }
    return nullptr;
}

}  // namespace

std::string ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void AddRoot(std::string folder, std::string label) {
    Roots().insert(Roots().begin(), {std::move(folder), std::move(label)});
}

void WhenLocated(std::function<void(std::string_view path)> watcher) {
    locateWatcher = std::move(watcher);
}

std::optional<std::string> Locate(std::string_view path) {
    if (locateWatcher) locateWatcher(path);
    const Root* root = RootOf(path);
    if (!root) return {};
    return root->folder / path;
}

bool Exists(std::string_view path) {
    {
        const std::lock_guard lock(parsedMutex);
        if (parsed.contains(path)) return true;
    }
    return RootOf(path) != nullptr;
}

std::optional<std::string> ReadText(std::string_view path) {
    const std::optional<std::string> place = Locate(path);
    if (!place) return {};
    const std::ifstream file(*place, std::ios::binary);
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

Node ReadYaml(std::string_view path) {
    const std::lock_guard lock(parsedMutex);
    if (const auto known = parsed.find(path); known != parsed.end()) return known->second;
    const std::string name(path);
    const std::optional<std::string> text = ReadText(path);
    if (!text) throw ContentError("content/" + name + ": there is no such file");
    return parsed[name] = Node::Parse(*text, RootOf(path)->label + "/" + name);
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
