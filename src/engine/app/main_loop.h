#pragma once

namespace talvoro {

// Plays in the open window, at 60 frames a second, until the player or the game asks to quit.
void RunMainLoop();

// One frame in the open window: its events, the frame itself, its picture.
void ShowFrame(float seconds);

}  // namespace talvoro
