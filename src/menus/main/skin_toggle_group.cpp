/*
 * Previews the skins and stores the one the player confirms. Opening the screen works out which
 * items are unlocked and sets the two preview images to the stored skin. Each move or touch then
 * starts a cross-fade, which makes the new skin `curSkin` and swaps the images' roles. While it
 * runs, `isPlayAnimation` holds off further moves, so that two fades never work on the same
 * images.
 */
#include "menus/main/skin_toggle_group.h"

#include "engine/render/codecs.h"
#include "engine/ui/ui_image.h"
#include "framework/save/data_store.h"
#include "framework/save/storage_load_and_save.h"
#include "framework/ui/custom_toggle.h"

namespace talvoro {
namespace {

// The index of the item that a completed game opens, however few collectibles were found.
constexpr int kSkinForFinishing = 9;
constexpr float kCrossFadeSeconds = 1;

}  // namespace

void SkinToggleGroup::Describe(Schema<SkinToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("skinCanvas", &SkinToggleGroup::skinCanvas);
    schema.Field("skins", &SkinToggleGroup::skins).Required();
    schema.Field("skinPics", &SkinToggleGroup::skinPics).Required();
    schema.Field("skinConfig", &SkinToggleGroup::skinConfig).Required();
    schema.Field("elementToSkinNum", &SkinToggleGroup::elementToSkinNum);
    schema.Action("ChangeSkinByMouse", &SkinToggleGroup::ChangeSkinByMouse);
    schema.Action("ConfirmChangeSkin", &SkinToggleGroup::ConfirmChangeSkin);
}

void SkinToggleGroup::OnEnable() {
    MenuScreen::OnEnable();
    isPlayAnimation = false;  // closing cuts a cross-fade short
    UnlockEarnedSkins();
    const bool finished = DataStore::ReadOrNew<GameCompleted>(SaveKey::GameCompleted).isCompleted;
    curSkin = skinConfig->GetSkin();
    for (int i = 0; i < ItemCount(); ++i) {
        // With `unlockNum` 3 and a finished game, items 0, 1, 2 and 9 are open, and so is the
        // stored skin wherever it lies.
        Offer(i, i < unlockNum || i == curSkin || (finished && i == kSkinForFinishing));
        list[i]->SetOn(i == curSkin);
    }
    curCatIndex = 0;
    ShowPicture(*skins.at(0), curSkin, 1);
    ShowPicture(*skins.at(1), curSkin + 1, 0);
}

// The stored count never falls, not even after a new game.
void SkinToggleGroup::UnlockEarnedSkins() {
    if (!config) config = StorageLoadAndSave::LoadCollectionData();
    unlockNum = DataStore::ReadOrNew<SkinUnlockInfo>(SaveKey::CatSkinIndexUnlocked).index;
    // The first skin costs nothing: 25 collectibles at 10 a skin give 2 + 1 = 3 skins, capped at
    // the number of items. `elementToSkinNum` must not be 0.
    const int earned =
        std::min(config->alreadyCollectedElementNum / elementToSkinNum + 1, ItemCount());
    if (earned <= unlockNum) return;
    unlockNum = earned;
    DataStore::Write(SaveKey::CatSkinIndexUnlocked, SkinUnlockInfo{unlockNum});
}

void SkinToggleGroup::Execute(Operating op) {
    if (isPlayAnimation) return;
    switch (op) {
        case Operating::left:
        case Operating::right:
            return ChangeSkinByMouse(op == Operating::right);
        case Operating::cancel:
        case Operating::esc:
            return Close();
        case Operating::pressUp:
            return ConfirmChangeSkin();
        default:
            return;
    }
}

void SkinToggleGroup::ChangeSkinByMouse(bool isRight) {
    if (isPlayAnimation) return;
    isRight ? Next() : Previous();
    Run(CrossFadeTo(SelectedIndex()));
}

void SkinToggleGroup::SwitchConfirm(int index) {
    // Tested before the base class acts, so that a touch during a fade doesn't run its selection
    // either.
    if (isPlayAnimation) return;
    MenuScreen::SwitchConfirm(index);
    Run(CrossFadeTo(index));
}

void SkinToggleGroup::ConfirmChangeSkin() {
    // `curSkin` changes when a fade begins, so confirming during one takes the skin that is fading
    // in.
    skinConfig->SetSkin(curSkin);
    Close();
}

void SkinToggleGroup::ShowPicture(UiImage& image, int skin, float alpha) const {
    // An index off either end wraps round: with 10 pictures, -1 shows picture 9 and 10 shows
    // picture 0.
    if (skin < 0) {
        image.picture = skinPics.back();
    } else {
        image.picture = skinPics[skin < std::ssize(skinPics) ? skin : 0];
    }
    image.color.a = alpha;
}

Sequence SkinToggleGroup::CrossFadeTo(int skin) {
    isPlayAnimation = true;
    curSkin = skin;
    const Ref<UiImage> from = skins[curCatIndex];
    curCatIndex = 1 - curCatIndex;
    const Ref<UiImage> to = skins[curCatIndex];
    ShowPicture(*to, curSkin, 0);
    for (float elapsed = 0; elapsed < kCrossFadeSeconds;) {
        co_await NextFrame();
        elapsed += Clock::Delta();
        // The cap makes a last frame that overshoots end at exactly 1 and 0.
        to->color.a = std::min(elapsed / kCrossFadeSeconds, 1.f);
        from->color.a = 1 - to->color.a;
    }
    // A finger may have marked another item meanwhile, to no effect.
    if (curSkin >= 0) list[curSkin]->SetOn(true);
    isPlayAnimation = false;
}

}  // namespace talvoro
