/*
 * Keeps the platform state that the game asks about: focus, language, network, rumble and the wish
 * to quit. Focus changes are queued through the input and reach running components in BeginFrame.
 * The overrides, once set, win over what the system says.
 */
#include "engine/device/device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "engine/device/input.h"
#include "engine/device/sdl_input.h"
#include "engine/scene/component.h"

namespace talvoro::Device {
namespace {

constexpr float kShortRumble = 0.35f;  // seconds

bool hasFocus = true;
std::vector<bool> focusChanges;
bool quitRequested = false;
std::optional<Language> languageOverride;
std::optional<bool> networkOverride;
int vibrationCount = 0;

bool LeadsOut(const ifaddrs& link) {
    // An interface may have no address at all, so the pointer is checked before its family is
    // read.
    const int family = link.ifa_addr ? link.ifa_addr->sa_family : AF_UNSPEC;
    return (family == AF_INET || family == AF_INET6) && (link.ifa_flags & IFF_RUNNING) &&
           !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

void BeginFrame(double until) {
    Input::BeginFrame(until);
    // The list is emptied before any component runs, so a change added by a hook waits for the
    // next frame and can't upset this loop.
    for (const bool focused : std::exchange(focusChanges, {})) {
        ForEachRunning(Hook::Focus,
                       [focused](Component& component) { component.OnFocus(focused); });
    }
}

Language SystemLanguage() {
    if (languageOverride) return *languageOverride;
    // The first variable that isn't empty decides, even when its code gives Other: with LC_ALL
    // empty and LANG "de", LANG is used.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* code = std::getenv(variable);
        if (code && *code) return LanguageFromCode(code);
    }
    return Language::Other;
}

bool IsNetworkReachable() {
    if (networkOverride) return *networkOverride;
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* link = links; link; link = link->ifa_next) {
        reachable |= LeadsOut(*link);
    }
    freeifaddrs(links);
    return reachable;
}

void Vibrate() {
    Vibrate(kShortRumble);
}

void Vibrate(float seconds) {
    // Counts requests, whether or not a pad can rumble.
    ++vibrationCount;
    SdlInput::Rumble(seconds);
}

void StopVibrating() {
    SdlInput::Rumble(0);
}
bool CanVibrate() {
    return SdlInput::CanRumble();
}
void RequestQuit() {
    quitRequested = true;
}
bool IsQuitRequested() {
    return quitRequested;
}

void FeedFocus(bool focused) {
    Input::FeedLater([focused] {
        // Compared when the input is taken in, not when fed, so repeats are dropped in order: from
        // focused, false, false, true leaves two changes.
        if (std::exchange(hasFocus, focused) != focused) focusChanges.push_back(focused);
    });
}

void OverrideSystemLanguage(Language language) {
    languageOverride = language;
}
void OverrideNetwork(bool reachable) {
    networkOverride = reachable;
}
int VibrationCount() {
    return vibrationCount;
}

}  // namespace talvoro::Device
