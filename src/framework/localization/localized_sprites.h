#pragma once

#include <string>

#include "engine/ui/ui_image.h"
#include "framework/localization/localization.h"

// Pictures with words in them are named BASE@LANGUAGE_PLATFORM. These two swap theirs for that of
// the player's language, when there is one.
namespace talvoro {

class Sprite;

class CustomImage : public UiImage, public ILocalization {
public:
    std::string path = "LocalizationSprite/";

    static void Describe(Schema<CustomImage>& schema);

    void LocalizationLanguage() override;

    void OnStart() override;
    void OnDestroy() override;
};

class LocalizationSprite : public Component, public ILocalization {
public:
    Ref<Sprite> sr;
    std::string path = "LocalizationSprite/";

    static void Describe(Schema<LocalizationSprite>& schema);

    void LocalizationLanguage() override;

    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace talvoro
