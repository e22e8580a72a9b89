/*
 * Lets the player browse comics, previews the selected one and hands a confirmed one to the
 * curtain that loads it. On enabling, Unlock settles how far the gallery is open, and the items
 * and their backgrounds are set from that. The moves and ChangeStatus let the base class change
 * the selection first and then call RefreshPreview, which reads the result.
 */
#include "story/media/comic_toggle_group.h"

#include "engine/render/codecs.h"
#include "engine/ui/ui_image.h"
#include "framework/save/data_store.h"
#include "framework/save/storage_load_and_save.h"
#include "framework/ui/custom_toggle.h"
#include "story/media/add_scene_toggle_group.h"

namespace talvoro {
namespace {

// What the second and the third comic cost; the first is free.
constexpr int kEmbersNeeded[] = {30, 60};

}  // namespace

void ComicToggleGroup::Describe(Schema<ComicToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("comicCanvas", &ComicToggleGroup::comicCanvas).Required();
    schema.Field("bgs", &ComicToggleGroup::bgs);
    schema.Field("bg", &ComicToggleGroup::bg);
    schema.Field("addScene", &ComicToggleGroup::addScene).Required();
    schema.Field("scenes", &ComicToggleGroup::scenes);
    schema.Action("ConfirmByMobile", &ComicToggleGroup::ConfirmByMobile);
}

void ComicToggleGroup::OnEnable() {
    BaseToggleGroup::OnEnable();
    Unlock();
    for (int i = 0; i < std::ssize(list); ++i) {
        // Items count from zero and `unlock` is itself an open item, hence the inclusive test:
        // with `unlock` at 1, items 0 and 1 can be used.
        list[i]->interactable = i <= unlock;
        if (const Ref<Object> cover = list[i]->Owner().Child("Background")) {
            cover->SetActive(i <= unlock);
        }
    }
    RefreshPreview();
}

void ComicToggleGroup::Unlock() {
    unlock = std::max(0, DataStore::ReadOrNew<ComicInfo>(SaveKey::ComicUnlocked).index);
    const int embers = StorageLoadAndSave::LoadCollectionData().alreadyCollectedElementNum;
    // Since the first comic needs no embers, the number of thresholds reached is also the index of
    // the last open item. With 45 embers, 30 is reached and 60 is not, so `due` is 1. The embers
    // are compared, not spent.
    const auto due =
        std::ranges::count_if(kEmbersNeeded, [embers](int needed) { return embers >= needed; });
    // The saved index can rise here but not fall, so a lower ember count does not lock a comic
    // again.
    if (due <= unlock) return;
    unlock = static_cast<int>(due);
    DataStore::Write(SaveKey::ComicUnlocked, ComicInfo{unlock});
}

void ComicToggleGroup::RefreshPreview() {
    const int chosen = SelectedIndex();
    // With no valid selection, or no picture for it, the former preview stays.
    if (bg && chosen >= 0 && chosen < std::ssize(bgs) && bgs[chosen]) bg->picture = bgs[chosen];
}

void ComicToggleGroup::Execute(Operating op) {
    switch (op) {
        case Operating::left:
            return Previous();
        case Operating::right:
            return Next();
        case Operating::cancel:
        case Operating::esc:
            return Close();
        case Operating::pressDown:
            return PressDown();
        default:
            return;
    }
}

void ComicToggleGroup::Previous() {
    BaseToggleGroup::Previous();
    RefreshPreview();
}

void ComicToggleGroup::Next() {
    BaseToggleGroup::Next();
    RefreshPreview();
}

void ComicToggleGroup::ChangeStatus() {
    BaseToggleGroup::ChangeStatus();
    RefreshPreview();
}

void ComicToggleGroup::SwitchConfirm(int index) {
    BaseToggleGroup::SwitchConfirm(index);
    if (index < 0 || index >= std::ssize(scenes)) return;
    // The curtain's object is made active before it is asked to start its fade, as in
    // ComicVideoPlay.
    addScene->Owner().SetActive(true);
    addScene->AddComicScene(scenes[index]);
}

void ComicToggleGroup::Close() {
    BaseToggleGroup::Close();
    comicCanvas->SetActive(false);
}

}  // namespace talvoro
