/*
 * Keeps the player's choice of language as an index and tells the listeners when it or the input
 * device changes. The index is resolved on each request, so a choice of 0 keeps following the
 * system.
 */
#include "framework/localization/localization.h"

#include <algorithm>

#include "framework/save/data_store.h"

namespace talvoro {
namespace {

struct LanguageRow {
    Language language;
    std::string_view spriteCode;
};

// By index, from 1.
constexpr LanguageRow kLanguages[Localization::kLanguageCount] = {
    {Language::English, "enUS"},
    {Language::ChineseSimplified, "zhCN"},
    {Language::ChineseTraditional, "zhHK"},
    {Language::Japanese, "jaJP"},
    {Language::German, "deDE"},
    {Language::French, "frFR"},
    {Language::Italian, "itIT"},
    {Language::Spanish, "esES"},
    {Language::Russian, "ruRU"},
    {Language::Portuguese, "ptPT"},
};

}  // namespace

Localization& Localization::Instance() {
    // Built on the first call, and shared from then on.
    static Localization instance;
    return instance;
}

void Localization::InitLanguageByLogin() {
    info = DataStore::ReadOrNew<LanguageInfo>(SaveKey::CurrentLanguage);
    SendLanguageChange();
}

void Localization::SaveLanguageChange(int language) {
    // So 0, which follows the system, can't be chosen through here.
    if (language <= 0) return;
    info.currentLanguage = language;
    DataStore::Write(SaveKey::CurrentLanguage, info);
    SendLanguageChange();
}

Language Localization::GetLanguageType() const {
    const int index = info.currentLanguage;
    if (index == 0) return Device::SystemLanguage();
    // Index 4 reads row 3, Japanese; 11 or a negative index from a save gives English.
    return index > 0 && index <= kLanguageCount ? kLanguages[index - 1].language
                                                : Language::English;
}

int Localization::IndexOf(Language language) {
    const auto* row = std::ranges::find(kLanguages, language, &LanguageRow::language);
    // Turns the row back into an index from 1: Japanese, in row 3, gives 4.
    return row == std::end(kLanguages) ? 1 : static_cast<int>(row - kLanguages) + 1;
}

std::string_view Localization::SpriteCode() const {
    // Goes through `IndexOf`, so a system language without a row gets the English code and the
    // subscript stays in range.
    return kLanguages[IndexOf(GetLanguageType()) - 1].spriteCode;
}

void Localization::AddListener(Ref<ILocalization> listener) {
    if (std::ranges::count(localizationList, listener) == 0) localizationList.push_back(listener);
}

void Localization::RemoveListener(Ref<ILocalization> listener) {
    // Also drops listeners that no longer exist.
    std::erase_if(localizationList, [&](auto other) { return !other || other == listener; });
}

void Localization::SendLanguageChange() {
    // Walks a copy, because a listener may add or remove entries while it is being told.
    for (const Ref<ILocalization>& listener : std::vector(localizationList)) {
        if (listener) listener->LocalizationLanguage();
    }
}

void Localization::UseKeyBoard() {
    platform = Platform::WindowsPlayer;
    SendLanguageChange();
}

void Localization::UseJoyStick() {
    platform = Platform::XboxOne;
    SendLanguageChange();
}

}  // namespace talvoro
