#pragma once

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

// Draws the game as it stands, and changes nothing in it.
void DrawFrame();

}  // namespace talvoro
