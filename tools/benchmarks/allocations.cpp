/*
 * Replaces global new and delete with malloc and free, counting calls of new per thread.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

std::size_t talvoro::Allocations() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like a failure.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
