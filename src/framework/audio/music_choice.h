#pragma once

#include <string_view>

namespace talvoro {

struct CheckpointInfo;

inline constexpr int kCutsceneMusic = 4;

// The index into the clip table's `bgSounds` for that place in the game.
int ChooseMusic(std::string_view scene, const CheckpointInfo& progress);

}  // namespace talvoro
