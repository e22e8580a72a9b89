#pragma once

#include <optional>

#include "framework/save/collection_config.h"
#include "menus/main/menu_screen.h"
#include "menus/main/skins.h"

namespace talvoro {

class UiImage;
struct Picture;

// An item for each skin, and a preview that cross-fades between them.
class SkinToggleGroup : public MenuScreen {
public:
    Ref<Object> skinCanvas;
    std::vector<Ref<UiImage>> skins;  // the two preview images
    std::vector<const Picture*> skinPics;
    Asset<SkinListConfig> skinConfig;
    int elementToSkinNum = 10;  // collectibles for each further skin

    bool isPlayAnimation = false;  // a cross-fade runs, and commands are dropped
    int curSkin = 0;               // the one in the preview
    int curCatIndex = 0;           // the image in front
    int unlockNum = 0;
    std::optional<CollectionConfig> config;

    static void Describe(Schema<SkinToggleGroup>& schema);

    void ChangeSkinByMouse(bool isRight);
    void ConfirmChangeSkin();

    void Execute(Operating op) override;
    void SwitchConfirm(int index) override;
    void Close() override { CloseAndHide(skinCanvas); }
    void OnEnable() override;

private:
    void UnlockEarnedSkins();
    void ShowPicture(UiImage& image, int skin, float alpha) const;
    Sequence CrossFadeTo(int skin);
};

}  // namespace talvoro
