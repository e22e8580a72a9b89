#pragma once

#include <vector>

namespace talvoro {

class SoundSource;

// Makes the playing sources heard. Until it is opened it touches no device and decodes nothing.
namespace Mixer {

inline constexpr int kVoices = 32;  // sounds heard at once
// The rate at which every clip is baked, so that none is resampled in play.
inline constexpr int kRate = 48000;

// False when there is no sound card; the game then plays silently.
bool Open();
// Mixes into memory instead, for `ReadLoopback`.
bool OpenLoopback();
void Close();

// From 0 to 1, over everything.
float MasterVolume();
void SetMasterVolume(float volume);

// The next samples of the mix: pairs of left and right, from -1 to 1.
std::vector<float> ReadLoopback(int pairs);

// For sources, each time they begin or go on, and for the end of the frame.
void Cue(SoundSource& source);
void Update();

}  // namespace Mixer
}  // namespace talvoro
