#pragma once

namespace talvoro {

// Runs one frame that took `realSeconds`. Input events are delivered before it, and count as the
// end of the frame before. With `draw` false everything but the pixels still happens.
void StepFrame(float realSeconds, bool draw = false);

// Draws the game as it stands, and changes nothing in it.
void DrawFrame();

}  // namespace talvoro
