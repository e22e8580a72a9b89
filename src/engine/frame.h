#pragma once

#include <cstdint>

namespace talvoro {

// Runs one game frame that took `realSeconds`. Input events are delivered before it, and count
// as the end of the frame before. With `draw` false everything but the pixels still happens.
// Tests step frames of any length with it; the game's own frames are all kGameFrame long.
void StepFrame(float realSeconds, bool draw = false);

// A drawn frame that stands for `seconds`: runs as many game frames as that time holds (see
// GameFrames), each with the input that happened in it, and draws once after them all.
void PlayFrame(float seconds, bool draw = false);

// Seconds of the drawn frames so far that no game frame has run yet.
double UnrunTime();

// The drawn frames so far, the one under way included, and the seconds that they stood for,
// stalls and all: what the player saw, whatever the game frames made of it.
struct DrawnFrames {
    std::int64_t count = 0;
    double seconds = 0;
};
DrawnFrames DrawnSoFar();

// Draws the game as it stands, and changes nothing in it.
void DrawFrame();

}  // namespace talvoro
