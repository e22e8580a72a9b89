/*
 * Swaps a picture for its twin in the player's language, for UI images and for scene sprites. Both
 * components do so once at the start and again whenever Localization calls them, and leave its
 * listeners when destroyed. Localized builds the twin's name from that of the present picture, and
 * the two differ in how they treat "ALL" and a second at sign.
 */
#include "framework/localization/localized_sprites.h"

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

constexpr std::string_view kAll = "ALL";

enum class AllLanguages { Stays, IsReplaced };

// The picture's twin in the player's language, or else the picture itself.
const Picture* Localized(const Picture* picture, std::string_view path, AllLanguages all) {
    if (!picture) return nullptr;
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
    std::string_view name = std::string_view(picture->name).substr(picture->name.rfind('/') + 1);
    const size_t at = name.find('@');
    if (at == name.npos) return picture;

    // A sprite overlooks what follows a second at sign; an image is left as it is.
    const size_t tail = name.find('@', at + 1);
    if (tail != name.npos && all == AllLanguages::Stays) return picture;
    name = name.substr(0, tail);

    const size_t bar = name.find('_', at);
    // Just one underscore may follow the at sign, or the name doesn't fit the pattern.
    if (bar == name.npos || name.find('_', bar + 1) != name.npos) return picture;

    const bool forAll = all == AllLanguages::Stays && name.substr(at + 1, bar - at - 1) == kAll;
    // With path "P/" and sprite code "EN", "ui/Title@CN_PC" looks for "P/Title@EN_Phone": a
    // platform other than "ALL" becomes "Phone".
    const Picture* twin =
        Picture::Find(fmt::format("{}{}@{}_{}", path, name.substr(0, at),
                                  forAll ? kAll : Localization::Instance().SpriteCode(),
                                  name.substr(bar + 1) == kAll ? kAll : "Phone"));
    return twin ? twin : picture;
}

}  // namespace

void CustomImage::Describe(Schema<CustomImage>& schema) {
    schema.Extends<UiImage>();
    schema.Field("path", &CustomImage::path);
}

void CustomImage::OnStart() {
    Localization::Instance().AddListener(this);
    LocalizationLanguage();
}

void CustomImage::OnDestroy() {
    Localization::Instance().RemoveListener(this);
}

void CustomImage::LocalizationLanguage() {
    // The twin replaces the picture itself, so the next change of language starts from the twin's
    // name.
    picture = Localized(picture, path, AllLanguages::Stays);
}

void LocalizationSprite::Describe(Schema<LocalizationSprite>& schema) {
    schema.Field("path", &LocalizationSprite::path);
}

void LocalizationSprite::OnStart() {
    sr = Get<Sprite>();
    Localization::Instance().AddListener(this);
    LocalizationLanguage();
}

void LocalizationSprite::OnDestroy() {
    Localization::Instance().RemoveListener(this);
}

void LocalizationSprite::LocalizationLanguage() {
    if (sr) sr->SetPicture(Localized(sr->picture, path, AllLanguages::IsReplaced));
}

}  // namespace talvoro
