#pragma once

#include <string>

#include "../playtest/playthrough.h"

namespace talvoro {

// How busy a route keeps the player's hands: the share of the distance run in stretches of more
// than 3 s with no jump from the ground and no world switch, the longest such stretch, and jumps
// and switches a minute. From the first frame the player has the cat to the last.
void MeasurePace(Playthrough& play, const std::string& route);

// What the level asks of a player who only holds right from a checkpoint: the units run before
// the cat dies, stands still for a second, loses the controls to a show, or 12 s pass.
void MeasureBlindRun(Playthrough& play, const std::string& scene, int checkpoint);

}  // namespace talvoro
