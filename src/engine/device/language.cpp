/*
 * Maps a locale code such as "pt_BR.UTF-8" to a Language, and a Language to its name, both by
 * looking through one table. What isn't in it gives Language::Other or "Unknown".
 */
#include <algorithm>
#include <cctype>

#include "engine/device/device.h"

namespace talvoro {
namespace {

struct LanguageRow {
    Language language;
    std::string_view code;
    std::string_view name;
};

// The first row with a code wins, so plain "zh" is Simplified; the Traditional row serves
// LanguageName only.
constexpr LanguageRow kLanguages[] = {
    {Language::English, "en", "English"},
    {Language::ChineseSimplified, "zh", "ChineseSimplified"},
    {Language::ChineseTraditional, "zh", "ChineseTraditional"},
    {Language::Japanese, "ja", "Japanese"},
    {Language::German, "de", "German"},
    {Language::French, "fr", "French"},
    {Language::Italian, "it", "Italian"},
    {Language::Spanish, "es", "Spanish"},
    {Language::Russian, "ru", "Russian"},
    {Language::Portuguese, "pt", "Portuguese"},
};

constexpr std::string_view kTraditionalVariants[] = {"hant", "tw", "hk", "mo"};

}  // namespace

Language LanguageFromCode(std::string_view code) {
    std::string lower(code);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string base = lower.substr(0, lower.find_first_of("-_.@"));
    // A variant counts only right behind "zh" and one separator, at index 3: "zh_TW.UTF-8" is
    // Traditional, while "zh-Hans-HK" has "hk" at 8 and comes out as Simplified.
    const auto isVariant = [&](std::string_view variant) { return lower.find(variant) == 3; };
    if (base == "zh" && std::ranges::any_of(kTraditionalVariants, isVariant)) {
        return Language::ChineseTraditional;
    }
    const auto* row = std::ranges::find(kLanguages, base, &LanguageRow::code);
    return row == std::end(kLanguages) ? Language::Other : row->language;
}

std::string_view LanguageName(Language language) {
    const auto* row = std::ranges::find(kLanguages, language, &LanguageRow::language);
    return row == std::end(kLanguages) ? "Unknown" : row->name;
}

}  // namespace talvoro
