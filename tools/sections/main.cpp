// A step of the build: loads each level that streams its dressing, and writes its section files.
//
//     cut_sections STREAMING_FOLDER

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/app/command_line.h"
#include "engine/core/content.h"
#include "engine/device/files.h"
#include "engine/scene/scenes.h"
#include "game.h"
#include "level/dressing/dressing.h"

namespace talvoro {
namespace {

namespace fs = std::filesystem;

bool Streams(const std::string& scene) {
    const auto text = content::ReadText("scenes/" + scene + ".yaml");
    return text && text->find("use: scenery/streamed") != std::string::npos;
}

void Cut(const std::string& scene, const fs::path& folder) {
    LoadSceneNow(scene);
    const Ref<Dressing> dressing = FindFirst<Dressing>();
    if (!dressing) return;
    for (const auto& [name, text] : dressing->Sections()) {
        const fs::path path = folder / fs::path(name).relative_path();
        fs::create_directories(path.parent_path());
        std::ofstream file(path);
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file << text << std::flush;
    }
}

void CutAll(const fs::path& folder) {
    const fs::path saves = folder / "saves";  // never the player's own
    fs::remove_all(folder / "Loading");       // the rest of the folder is the bake's
    Files::SetDataDirectory(saves / "data");  // whose saves go beside it, so inside `saves`
    {
        const Game game(1);
        for (const std::string& scene : content::List("scenes", ".yaml")) {
            if (Streams(scene)) Cut(scene, folder);
        }
    }
    fs::remove_all(saves);
}

}  // namespace
}  // namespace talvoro

int main(int count, char** arguments) {
    constexpr char kUsage[] = "usage: cut_sections CONTENT_FOLDER/streaming";
    if (talvoro::AnswerHelp(count, arguments, kUsage)) return 0;
    if (count != 2 || std::filesystem::path(arguments[1]).filename() != "streaming") {
        std::cerr << kUsage << '\n';
        return 2;
    }
    talvoro::content::ReadUnchecked();
    try {
        talvoro::CutAll(arguments[1]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
