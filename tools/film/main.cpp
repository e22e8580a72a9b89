// Shoots one film: `film NAME FILE.ogv` plays the scene films/NAME and encodes what is drawn.
// It prints the content files that it read, for shoot_films.py.

#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <set>

#include "engine/app/command_line.h"
#include "engine/core/content.h"
#include "engine/core/content_watch.h"
#include "engine/device/files.h"
#include "engine/scene/scenes.h"
#include "engine/video/film.h"
#include "game.h"

int main(int argc, char** argv) {
    using namespace talvoro;
    constexpr char kUsage[] = "usage: film NAME FILE.ogv";
    if (AnswerHelp(argc, argv, kUsage)) return 0;
    if (argc != 3) {
        std::cerr << kUsage << '\n';
        return 2;
    }
    content::ReadUnchecked();
    const std::filesystem::path file = argv[2];
    std::mutex mutex;
    std::set<std::string> sources;
    content::WhenLocated([&](std::string_view path) {
        const std::lock_guard lock(mutex);
        sources.emplace(path);
    });
    try {
        // No film may depend on anyone's saves.
        Files::SetDataDirectory(file.parent_path() / "data");
        const Game game(/*seed*/ 1);
        LoadSceneNow(std::string("films/") + argv[1]);
        ShootFilm(file);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    for (const std::string& path : sources) std::cout << path << '\n';
}
