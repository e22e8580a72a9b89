#pragma once

#include <cstdint>

namespace talvoro {

inline constexpr char kGameTitle[] = "Talvoro";

// The running game, with no scene loaded yet. The program, the tools and the tests all start it
// this way, once the display and the data directory are settled.
class Game {
public:
    explicit Game(std::uint64_t seed);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Loads the scene that a player sees first.
    void Begin();

    // Tells the components that the game is ending, so that they can save.
    void Quit();
};

}  // namespace talvoro
