#pragma once

#include "framework/save/collection_config.h"
#include "framework/save/save_records.h"
#include "menus/main/menu_screen.h"

namespace talvoro {

// The load points reached so far, each with the count of the stretch that it begins.
class LoadToggleGroup : public PlaceList {
public:
    Ref<Object> loadMenuObj;
    std::vector<SaveIDInfo> saveIDData;  // one for each item; the build's list when left empty
    CheckpointInfo checkpiontInfo;
    CollectionConfig info;

    static void Describe(Schema<LoadToggleGroup>& schema);

    void SwitchConfirm(int index) override;
    void Close() override { CloseAndHide(loadMenuObj); }
    void OnEnable() override;

protected:
    std::string FigureFor(int index) override;

private:
    int FurthestReached() const;
};

}  // namespace talvoro
