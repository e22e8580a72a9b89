#include "engine/device/x_errors.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdlib>
#include <utility>

#include "engine/core/log.h"

namespace talvoro::XErrors {
namespace {

// SDL loads the X library itself. The handlers are set in that same copy, so that the game needs
// no X library of its own.
template <class Function>
Function* Find(const char* name) {
    static void* const library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

std::function<void(const std::string&)> whenLost;
bool opening = false;
std::string noted;

[[noreturn]] void Lose(const std::string& why) {
    static bool losing = false;
    // The quit path may touch the display again, and fail again.
    if (!std::exchange(losing, true)) whenLost ? whenLost(why) : LogError(why);
    std::_Exit(1);
}

std::string Describe(Display* display, const XErrorEvent& error) {
    char text[200] = "";
    if (auto* describe = Find<decltype(XGetErrorText)>("XGetErrorText")) {
        describe(display, error.error_code, text, sizeof text);
    }
    return *text ? text : "error " + std::to_string(error.error_code);
}

int OnError(Display* display, XErrorEvent* error) {
    const std::string what = Describe(display, *error);
    if (opening) {
        if (noted.empty()) noted = what;
        return 0;
    }
    // The window has gone from under the game: destroyed by another program, most likely.
    Lose("the window was closed from outside (" + what + ")");
}

int OnConnectionLost(Display*) {
    Lose("the connection to the display was broken");
}

}  // namespace

void Catch() {
    auto* setError = Find<decltype(XSetErrorHandler)>("XSetErrorHandler");
    auto* setConnectionLost = Find<decltype(XSetIOErrorHandler)>("XSetIOErrorHandler");
    if (!setError || !setConnectionLost) return;
    setError(OnError);
    setConnectionLost(OnConnectionLost);
}

void WhenLost(std::function<void(const std::string& why)> lost) {
    whenLost = std::move(lost);
}

void SetOpening(bool isOpening) {
    opening = isOpening;
}

std::string Noted() {
    return noted;
}

}  // namespace talvoro::XErrors
