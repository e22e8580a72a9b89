/*
 * Builds a file path from the player's language, loads the text once and puts it on screen. `Load`
 * does the shared part for both components: a caption shows the whole text, a tip one line of it.
 */
#include "framework/localization/captions.h"

#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_text.h"
#include "framework/localization/localization_text.h"

namespace talvoro {
namespace {

constexpr std::pair<std::string_view, std::string_view> kTipTitles[] = {
    {"CH", "小提示:"}, {"HK", "小提示:"},   {"EN", "Tips:"},     {"RU", "совет:"},
    {"DE", "Tipps:"},  {"ES", "consejos:"}, {"FR", "conseils:"}, {"IT", "suggerimenti:"},
    {"JP", "ヒント:"}, {"PT", "dicas:"},
};

std::string TipTitle(std::string_view suffix) {
    for (const auto& [known, title] : kTipTitles) {
        if (known == suffix) return std::string(title);
    }
    // For a suffix that the table lacks.
    return "Tips";
}

}  // namespace

void LocalizedFile::Describe(Schema<LocalizedFile>& schema) {
    schema.Field("textContent", &LocalizedFile::textContent);
    schema.Field("filePath", &LocalizedFile::filePath);
    schema.Field("fileName", &LocalizedFile::fileName);
    schema.Field("fileExt", &LocalizedFile::fileExt);
}

const std::string* LocalizedFile::Load(const std::string& index) {
    localizationText = LocalizationText::Find();
    if (localizationText) {
        const std::string suffix = localizationText->FileSuffix();
        // Without a current configuration `fileExt` keeps its earlier value, "CH" by default.
        if (localizationText->currentLocalizationConfig) fileExt = suffix;
    }
    // Index "3" in English gives "Prologues/Prologue_3EN", if the suffix is "EN".
    subtitles = LoadTextResource(filePath + fileName + index + fileExt);
    // The pointer leads into `subtitles`, so it holds only until the next load or the end of the
    // component.
    return subtitles && textContent ? &*subtitles : nullptr;
}

void LocalizationCaption::Describe(Schema<LocalizationCaption>& schema) {
    schema.Extends<LocalizedFile>();
    schema.Field("index", &LocalizationCaption::index);
}

void LocalizationCaption::OnCreate() {
    if (const std::string* text = Load(index)) textContent->text = *text;
}

void LocalizationTips::OnCreate() {
    const std::string* text = Load("");
    if (!text) return;
    sentences = SplitLines(*text);
    const int pick = Dice().Range(0, static_cast<int>(sentences.size()));
    // `Load` has already updated `fileExt`, so the title is in the language of the file.
    textContent->text = TipTitle(fileExt) + sentences[pick];
}

}  // namespace talvoro
