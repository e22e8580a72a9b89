#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "framework/localization/localization.h"

namespace talvoro {

class UiText;

struct LocalizationTextData {
    std::string name;
    std::string value;
};

// The texts of one language.
struct LocalizationConfig {
    Language language = Language::English;
    std::vector<LocalizationTextData> dataList;

    // From the baked table of that suffix.
    static Asset<LocalizationConfig> Load(const std::string& suffix);
};

// The text tables, on the scene object "LocalizationTextData".
class LocalizationText : public Component {
public:
    std::vector<Asset<LocalizationConfig>> localizationConfigs;
    Asset<LocalizationConfig> currentLocalizationConfig;

    static void Describe(Schema<LocalizationText>& schema);

    // That of the loaded scenes; empty when they have none.
    static Ref<LocalizationText> Find();

    // The last table of that language, or else the English one.
    void SetLanguage(Language language);
    std::string GetTextByName(std::string_view name);  // empty when there is no such text
    std::string FileSuffix() { return GetTextByName("ExtensionName"); }

    void OnCreate() override;
};

// A text file by its name without folder or extension, such as "Subtitles/Opening_EN".
std::optional<std::string> LoadTextResource(const std::string& name);
// Split at line feeds; a final one gives an empty last line.
std::vector<std::string> SplitLines(std::string_view text);

// Keeps the text on its object in the player's language.
class LocalizationTextKey : public Component, public ILocalization {
public:
    Ref<LocalizationText> textData;
    std::string key;
    Ref<UiText> text;

    static void Describe(Schema<LocalizationTextKey>& schema);

    void LocalizationLanguage() override;

    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace talvoro
