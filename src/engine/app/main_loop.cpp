/*
 * Runs frames until a quit is requested, with the pacer's wait setting both when each one starts
 * and how much time it plays.
 */
#include "engine/app/main_loop.h"

#include "engine/app/frame_pacer.h"
#include "engine/device/device.h"
#include "engine/device/window.h"
#include "engine/frame.h"

namespace talvoro {

void RunMainLoop() {
    FramePacer pacer(60);
    while (!Device::IsQuitRequested()) {
        ShowFrame(pacer.WaitForFrame());
    }
}

void ShowFrame(float seconds) {
    Window::PumpEvents();
    PlayFrame(seconds, true);
    Window::Present();
}

}  // namespace talvoro
