#pragma once

#include <functional>
#include <string>

// Xlib's own handlers end the program at the first error from the display, with a raw report and
// without its quit path. Once these are caught, an error while the window is being made is only
// noted, for the window's own failure to say why; any later one means that the window or the
// connection is gone, and `lost` is told why before the program ends.
namespace talvoro::XErrors {

// Where SDL plays on X; nothing elsewhere. Without `lost`, the reason is logged.
void Catch();
void WhenLost(std::function<void(const std::string& why)> lost);

// While true, an error is noted and play goes on.
void SetOpening(bool opening);

// The first error noted while opening, if any: "BadMatch (invalid parameter attributes)".
std::string Noted();

}  // namespace talvoro::XErrors
