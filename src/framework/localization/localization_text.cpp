/*
 * Reads the text tables and answers lookups by name in the player's language. A label with a
 * LocalizationTextKey finds the scene's LocalizationText when it starts, joins Localization's
 * listeners and fills in its words; LocalizationLanguage does that filling both then and as the
 * listener's callback. The chosen table is kept in currentLocalizationConfig and compared with the
 * present language at each lookup, so a label gets the right words even if it asks before anything
 * has called SetLanguage.
 */
#include "framework/localization/localization_text.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_text.h"

namespace talvoro {

// The tables are JSON, read here by a JSON reader: the scene reader takes many times as long, and
// all ten tables are read before the first frame.
Asset<LocalizationConfig> LocalizationConfig::Load(const std::string& suffix) {
    const std::string path = "text/Tables/" + suffix + ".json";
    const std::optional<std::string> text = content::ReadText(path);
    // An absent file gives a null asset, which SetLanguage skips; a file that is there but
    // malformed throws instead.
    if (!text) return nullptr;
    try {
        const nlohmann::json table = nlohmann::json::parse(*text);
        auto config = std::make_shared<LocalizationConfig>();
        // at() throws on a missing field and get() on one of the wrong type, so both end in the
        // catch below, which adds the path.
        config->language = LanguageFromCode(table.at("language").get<std::string>());
        for (const nlohmann::json& entry : table.at("dataList")) {
            config->dataList.push_back(
                {entry.at("name").get<std::string>(), entry.at("value").get<std::string>()});
        }
        return config;
    } catch (const nlohmann::json::exception& error) {
        throw ContentError("content/" + path + ": " + error.what());
    }
}

void LocalizationText::Describe(Schema<LocalizationText>& schema) {
    schema.Field("localizationConfigs", &LocalizationText::localizationConfigs);
}

Ref<LocalizationText> LocalizationText::Find() {
    const Ref<Object> holder = FindObject("LocalizationTextData");
    return holder ? holder->Get<LocalizationText>() : nullptr;
}

void LocalizationText::OnCreate() {
    SetLanguage(Localization::Instance().GetLanguageType());
}

void LocalizationText::SetLanguage(Language language) {
    // English goes first so that the wanted language overwrites it if it has a table. If neither
    // has one, the earlier choice stays.
    for (const Language wanted : {Language::English, language}) {
        for (const Asset<LocalizationConfig>& config : localizationConfigs) {
            if (config && config->language == wanted) currentLocalizationConfig = config;
        }
    }
}

std::string LocalizationText::GetTextByName(std::string_view name) {
    const Language language = Localization::Instance().GetLanguageType();
    // For a language without a table the English fallback never matches, so the choice is made
    // anew at each lookup.
    if (!currentLocalizationConfig || currentLocalizationConfig->language != language) {
        SetLanguage(language);
    }
    if (!currentLocalizationConfig) return "";

    const auto& entries = currentLocalizationConfig->dataList;
    const auto found = std::ranges::find(entries, name, &LocalizationTextData::name);
    return found == entries.end() ? "" : found->value;
}

std::optional<std::string> LoadTextResource(const std::string& name) {
    return content::ReadText("text/" + name + ".txt");
}

std::vector<std::string> SplitLines(std::string_view text) {
    // Starting with one line means that empty text gives one empty line, not none. "a\nb" gives
    // "a" and "b"; a carriage return stays in its line.
    std::vector<std::string> lines(1);
    for (const char character : text) {
        if (character == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += character;
        }
    }
    return lines;
}

void LocalizationTextKey::Describe(Schema<LocalizationTextKey>& schema) {
    schema.Field("key", &LocalizationTextKey::key);
}

void LocalizationTextKey::OnStart() {
    textData = LocalizationText::Find();
    text = Get<UiText>();
    Localization::Instance().AddListener(this);
    // Comes last because it uses the textData and text found above.
    LocalizationLanguage();
}

void LocalizationTextKey::OnDestroy() {
    Localization::Instance().RemoveListener(this);
}

void LocalizationTextKey::LocalizationLanguage() {
    // True for an empty key too; the label then keeps the words it has.
    if (key.find_first_not_of(" \t\r\n") == std::string::npos) return;
    if (!textData) {
        Log(Owner().name);
        return;
    }
    const std::string words = textData->GetTextByName(key);
    // An empty result means that the name was not found, so the present words stay rather than
    // vanish.
    if (text && !words.empty()) text->text = words;
}

}  // namespace talvoro
