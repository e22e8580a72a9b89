#pragma once

// The physics' part of the frame.
namespace talvoro {

// One step: moves the bodies, then tells of leaves, enters and stays.
void StepPhysics();

// Steps and frames don't keep time with each other, so after a frame's steps each body's object is
// put `fraction` of the way through the last one.
void ShowBodies(float fraction);

}  // namespace talvoro
