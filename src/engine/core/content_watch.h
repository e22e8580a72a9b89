#pragma once

#include <functional>
#include <string_view>

namespace talvoro::content {

// For a tool that must know what its result was made from: `watcher` hears the path of every file
// that is located or read from now on, on whichever thread does so.
void WhenLocated(std::function<void(std::string_view path)> watcher);

}  // namespace talvoro::content
