/*
 * Loads a table of texts by key from a JSON file, English or Chinese, and hands them to the
 * components on show. The first manager becomes the shared instance and loads its table at
 * creation. Texts and images apply the current language at start and then subscribe, so that
 * `ChangeLanguage` can swap the table and have them refresh.
 */
#include "framework/localization/localization_manager.h"

#include <nlohmann/json.hpp>

#include "engine/device/device.h"
#include "engine/render/codecs.h"
#include "engine/render/sprite.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace talvoro {

// These must stand in the namespace of the types for the library to find them. A field missing
// from the JSON throws, which `ParseTable` catches.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalizationItem, key, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalizationData, items)

namespace {

// The position is the `lanIndex`, which also picks the picture in `LocalizedImage`.
constexpr const char* kFiles[] = {"localizedText_en.json", "localizedText_ch.json"};

}  // namespace

LocalizationData ParseTable(const std::string& fileName, const std::string& json) {
    try {
        return nlohmann::json::parse(json).get<LocalizationData>();
    } catch (const nlohmann::json::exception& error) {
        LogError(fileName + ": " + error.what());
        // A malformed file gives an empty table, so lookups fall back to `missingTextString`.
        return {};
    }
}

void LocalizationManager::Describe(Schema<LocalizationManager>& schema) {
    schema.Field("language", &LocalizationManager::language);
    schema.Action("ChangeLanguage", &LocalizationManager::ChangeLanguage);
}

void LocalizationManager::OnCreate() {
    if (instance) {
        // A second manager removes its whole object and leaves the first one's table alone.
        Owner().Destroy();
        return;
    }
    instance = this;
    // For other system languages, `language` and `lanIndex` keep the values they had.
    if (Device::SystemLanguage() == Language::English) Choose(0);
    if (Device::SystemLanguage() == Language::ChineseSimplified) Choose(1);
    LoadLocalizedText(language);
}

void LocalizationManager::Choose(int index) {
    lanIndex = index;
    language = kFiles[index];
}

void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
    localizedText.clear();
    if (const auto json = content::ReadText("streaming/" + fileName)) {
        const LocalizationData data = ParseTable(fileName, *json);
        // When a key appears twice, the first value stays.
        for (const auto& [key, value] : data.items) localizedText.try_emplace(key, value);
    } else {
        LogError("Cannot find file!");
    }
    // Set even when the file wasn't found; it means that loading is over, not that there are
    // texts.
    isReady = true;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    const auto found = localizedText.find(key);
    return found == localizedText.end() ? missingTextString : found->second;
}

void LocalizationManager::ChangeLanguage() {
    // Switches between the two files; a `language` that is neither counts as not English and goes
    // to English.
    Choose(language == kFiles[0] ? 1 : 0);
    LoadLocalizedText(language);
    // The table is already replaced, so listeners read the new texts. The loop runs over a copy in
    // case they change the list.
    for (const Ref<LocalizationNotify>& notify : std::vector(listener)) {
        if (notify) notify->ChangeLanguage();
    }
}

std::string_view LocalizationManager::GetSystemLanguage() const {
    return LanguageName(Device::SystemLanguage());
}

void LocalizedText::Describe(Schema<LocalizedText>& schema) {
    schema.Field("key", &LocalizedText::key);
}

void LocalizedText::OnStart() {
    if (!LocalizationManager::instance) return;
    ChangeLanguage();
    LocalizationManager::instance->AddListener(this);
}

// Needs the manager to exist; `OnStart` checks that before it calls this or subscribes.
void LocalizedText::ChangeLanguage() {
    if (const Ref<UiText> text = Get<UiText>()) {
        text->text = LocalizationManager::instance->GetLocalizedValue(key);
    }
}

void LocalizedImage::Describe(Schema<LocalizedImage>& schema) {
    schema.Field("sprites", &LocalizedImage::sprites);
}

void LocalizedImage::OnStart() {
    if (!LocalizationManager::instance) return;
    ChangeLanguage();
    LocalizationManager::instance->AddListener(this);
}

void LocalizedImage::ChangeLanguage() {
    const int index = LocalizationManager::instance->lanIndex;
    // With fewer pictures than languages, the current one stays.
    if (index >= std::ssize(sprites)) return;
    if (const Ref<Sprite> sprite = Get<Sprite>()) sprite->SetPicture(sprites[index]);
    if (const Ref<UiImage> image = Get<UiImage>()) image->picture = sprites[index];
}

void SetGUIFont::Describe(Schema<SetGUIFont>& schema) {
    schema.Field("font", &SetGUIFont::font);
}

void SetGUIFont::OnOverlay() {
    // The exchange runs first and lowers the flag even without a font, so the font is set once per
    // activation, not at each overlay.
    if (std::exchange(isActive, false) && font) Gui::SetDefaultFont(*font);
}

}  // namespace talvoro
