#pragma once

#include <string>
#include <vector>

#include "framework/ui/base_toggle_group.h"

namespace talvoro {

class AddSceneToggleGroup;
class UiImage;
struct Picture;

// The gallery: an item for each comic, opened by the embers that have been collected.
class ComicToggleGroup : public BaseToggleGroup {
public:
    Ref<Object> comicCanvas;
    std::vector<const Picture*> bgs;  // a preview for each item
    Ref<UiImage> bg;
    Ref<AddSceneToggleGroup> addScene;
    std::vector<std::string> scenes;  // a comic for each item
    int unlock = 0;                   // the last one that is open

    static void Describe(Schema<ComicToggleGroup>& schema);

    void Execute(Operating op) override;
    void Previous() override;
    void Next() override;
    void ChangeStatus() override;
    void Confirm() override {}  // touching an item only previews it
    void ConfirmByMobile() { BaseToggleGroup::Confirm(); }
    void SwitchConfirm(int index) override;
    void Close() override;

    void OnEnable() override;

private:
    void Unlock();
    void RefreshPreview();
};

}  // namespace talvoro
