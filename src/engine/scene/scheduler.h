#pragma once

#include "engine/scene/component.h"

namespace talvoro {

// Resumes the sequences whose wait is over in this phase: Frame, Step or EndOfFrame.
void AdvanceSequences(Wait::Kind phase);

// Makes the delayed and repeating calls that are due.
void AdvanceCalls();

// Ends the sequences of every component whose object is now inactive and not suspended.
void EndInactiveSequences();

}  // namespace talvoro
