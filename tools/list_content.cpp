// The last step of the build: lists the size and hash of every file in the content folder, for
// the game to check as it reads them.
//
//     list_content CONTENT_FOLDER
//
// The whole folder is listed anew each time, as it stands after every other step, so the list
// stays right however little was baked again. Names that begin with a dot are the steps' own
// bookkeeping and are left out.

#include <fmt/core.h>

#include <filesystem>

#include "engine/app/command_line.h"
#include "engine/core/content_list.h"
#include "engine/device/files.h"

namespace talvoro {
namespace {

namespace fs = std::filesystem;

content::FileList ListFolder(const fs::path& folder) {
    content::FileList files;
    // The plain folders are links into the sources.
    const auto options = fs::directory_options::follow_directory_symlink;
    for (auto entry = fs::recursive_directory_iterator(folder, options);
         entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->path().filename().string().starts_with('.')) {
            entry.disable_recursion_pending();
            continue;
        }
        const std::string name = entry->path().lexically_relative(folder).generic_string();
        if (!entry->is_regular_file() || name == content::kListName) continue;
        const std::optional<content::Written> written = content::MeasureFile(entry->path());
        if (!written) throw std::runtime_error(name + " can't be read");
        files[name] = *written;
    }
    return files;
}

}  // namespace
}  // namespace talvoro

int main(int argc, char** argv) {
    using namespace talvoro;
    constexpr char kUsage[] = "usage: list_content CONTENT_FOLDER";
    if (AnswerHelp(argc, argv, kUsage)) return 0;
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        fmt::print(stderr, "{}\n", kUsage);
        return 2;
    }
    try {
        // Whole or not at all: a build that is stopped leaves the old list, which then finds what
        // changed.
        const std::filesystem::path folder = argv[1];
        if (!Files::WriteWhole(folder / content::kListName, content::WriteList(ListFolder(folder))))
            return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "list_content: {}\n", error.what());
        return 1;
    }
}
