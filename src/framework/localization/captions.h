#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

// Texts that are read from a file of the player's language, once, when they are created.
namespace talvoro {

class LocalizationText;
class UiText;

class LocalizedFile : public Component {
public:
    Ref<UiText> textContent;
    std::optional<std::string> subtitles;  // the file's text
    std::string filePath;
    std::string fileName;
    std::string fileExt = "CH";
    Ref<LocalizationText> localizationText;

    static void Describe(Schema<LocalizedFile>& schema);

protected:
    LocalizedFile(std::string path, std::string name)
        : filePath(std::move(path)), fileName(std::move(name)) {}

    // Fills `subtitles`; its text when there is one and somewhere to show it, else null.
    const std::string* Load(const std::string& index);
};

// Shows a whole prologue.
class LocalizationCaption : public LocalizedFile {
public:
    std::string index;

    LocalizationCaption() : LocalizedFile("Prologues/", "Prologue_") {}
    static void Describe(Schema<LocalizationCaption>& schema);

    void OnCreate() override;
};

// Shows one tip at random, behind a title.
class LocalizationTips : public LocalizedFile {
public:
    std::vector<std::string> sentences;

    LocalizationTips() : LocalizedFile("Tips/", "Tip_") {}

    void OnCreate() override;
};

}  // namespace talvoro
