#include "engine/device/memory.h"

#include <malloc.h>

namespace talvoro {

void ReturnLargeBlocksWhenFreed() {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Or the scratch memory of a software renderer would go back and forth on every frame.
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
}

void GiveBackFreedMemory() {
    malloc_trim(0);
}

}  // namespace talvoro
