#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "game.h"

namespace talvoro {

// The fixture of most tests: the whole game with no device and an empty save folder, stepped
// frame by frame. Every test runs in a process of its own, since the game keeps state in statics.
class Stage : public ::testing::Test {
protected:
    Stage();
    ~Stage() override;

    // Replaces the scene with one written in place: a list of objects, or a whole scene file.
    void Load(const std::string& yaml, const std::string& sceneName = "Test");

    void Step(int frames = 1);
    void Play(float seconds);
    // Steps until `done`, and gives the seconds that took; fails the test after `limit` seconds.
    float PlayUntil(const std::function<bool()>& done, float limit = 30);

    // The object at that reference, active or not, and its component.
    static Object& At(const std::string& reference);
    template <class T>
    static T& At(const std::string& reference) {
        return *At(reference).Get<T>();
    }

    bool Logged(std::string_view text) const;

    std::optional<Game> game;
    float frameSeconds = 1.0f / 60;
    std::string saveFolder;  // the persistent data directory
    std::vector<std::string> log;
};

}  // namespace talvoro
