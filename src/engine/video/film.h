#pragma once

#include <filesystem>

#include "engine/scene/component.h"

namespace talvoro {

// Marks a scene as the source of a film.
class Film : public Component {
public:
    static constexpr int kFramesPerSecond = 24;

    float length = 0;     // seconds
    Vec2 size{960, 540};  // pixels, both even

    static void Describe(Schema<Film>& schema);
};

// Plays the loaded scene, which has a Film, and writes what is drawn to an Ogg Theora file.
// Throws std::runtime_error when it can't.
void ShootFilm(const std::filesystem::path& file);

}  // namespace talvoro
