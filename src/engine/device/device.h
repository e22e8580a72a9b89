#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace talvoro {

// The machine can't give the game something that it needs, such as a display.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Language {
    English,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    German,
    French,
    Italian,
    Spanish,
    Russian,
    Portuguese,
    Other
};

// From a code such as "de", "pt_BR", "zh-Hant" or "zh_TW.UTF-8".
Language LanguageFromCode(std::string_view code);
std::string_view LanguageName(Language language);  // "English", "ChineseSimplified"...

namespace Device {

// The first step of a frame: takes in the input (what happened before `until`, see
// Input::BeginFrame) and tells components of a change of focus.
void BeginFrame(double until = std::numeric_limits<double>::infinity());

Language SystemLanguage();
bool IsNetworkReachable();

// One short rumble of every pad that can.
void Vibrate();
void Vibrate(float seconds);
void StopVibrating();
bool CanVibrate();

// Ends the game after this frame; components hear OnQuit first.
void RequestQuit();
bool IsQuitRequested();

// For the window, tests and the playtest tool. A change of focus is timed as input is (see
// Input::FeedTime), and components hear of it in the game frame in which it fell.
void FeedFocus(bool focused);
void OverrideSystemLanguage(Language language);
void OverrideNetwork(bool reachable);
int VibrationCount();

}  // namespace Device
}  // namespace talvoro
