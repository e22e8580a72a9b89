#pragma once

#include <cstddef>

namespace talvoro {

// How many times this thread has called operator new.
std::size_t Allocations();

}  // namespace talvoro
