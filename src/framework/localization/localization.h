#pragma once

#include <string_view>
#include <vector>

#include "engine/device/device.h"
#include "engine/scene/ref.h"
#include "framework/save/save_records.h"

namespace talvoro {

class ILocalization {
public:
    virtual ~ILocalization() = default;
    virtual void LocalizationLanguage() = 0;
};

// A language's index, for a list of them. The stored choice is a LanguageInfo.
struct LanguageData {
    int currentLanguage = 0;
};

// Whose buttons the prompts speak of.
enum class Platform { WindowsPlayer, XboxOne, Phone };

// The player's language, for the whole run. Index 0 follows the system; 1 to 10 are the
// languages in the order of `Language`.
class Localization {
public:
    static constexpr int kLanguageCount = 10;

    static Localization& Instance();

    std::vector<Ref<ILocalization>> localizationList;
    Platform platform = Platform::WindowsPlayer;  // the desktop's prompts
    LanguageInfo info;

    void InitLanguageByLogin();  // applies the stored choice
    void SaveLanguageChange(int language);
    int GetLanguageCount() const { return info.currentLanguage; }  // the index, despite its name
    Language GetLanguageType() const;

    // 1 to 10; a language that we don't have counts as English.
    static int IndexOf(Language language);
    std::string_view SpriteCode() const;

    void AddListener(Ref<ILocalization> listener);
    void RemoveListener(Ref<ILocalization> listener);
    void SendLanguageChange();

    // The player changed to another kind of device.
    void UseKeyBoard();
    void UseJoyStick();
};

}  // namespace talvoro
