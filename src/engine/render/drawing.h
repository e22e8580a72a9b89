#pragma once

#include <functional>

namespace talvoro {

class Painter;
struct Frustum;

// Works out which renderers the cameras see and tells the objects that came into view or left it.
// Needs no display.
void UpdateVisibility();

// A view that may be shown soon, such as a world's twin: the pictures near it are read ahead as
// they are near the cameras'. Holds for this frame.
void ExpectView(const Frustum& view);

// Starts reading, in the background, the pictures near what the cameras see now. Needs no display:
// a scene made before the window opens has them read meanwhile.
void ReadAheadInView();

// Draws what every camera sees, with its effects. Changes nothing in the game.
void DrawCameras();

// Draws over that, in pixels from the bottom left of the screen.
void DrawOnScreen(const std::function<void(Painter&)>& draw);

// Gives back what building this frame's new ways of drawing left over, once it is all drawn.
void TidyAfterDrawing();

// Waits until the device has drawn all that it was given.
void FinishDrawing();

// Frees the pictures and whatever else was kept for a scene that is gone.
void ForgetScenery();

}  // namespace talvoro
