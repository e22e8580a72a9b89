#pragma once

namespace talvoro {

// From now on, large blocks go back to the system as soon as they are freed. Left alone, the
// allocator keeps the holes that pictures leave as they come and go.
void ReturnLargeBlocksWhenFreed();

// Hands the system the free pages inside the heap. A software renderer's shader compiler and
// the threads that decode pictures leave many, which the allocator would keep.
void GiveBackFreedMemory();

}  // namespace talvoro
