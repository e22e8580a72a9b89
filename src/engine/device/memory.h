#pragma once

namespace talvoro {

// From now on, large blocks go back to the system as soon as they are freed. Left alone, the
// allocator keeps the holes that pictures leave as they come and go.
void ReturnLargeBlocksWhenFreed();

}  // namespace talvoro
