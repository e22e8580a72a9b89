/*
 * Puts a skin's sheet on the shared material and keeps its index in the save data.
 */
#include "menus/main/skins.h"

#include "engine/render/codecs.h"
#include "framework/save/data_store.h"
#include "framework/save/save_records.h"

namespace talvoro {

void SkinListConfig::Describe(Schema<SkinListConfig>& schema) {
    schema.Field("mat", &SkinListConfig::mat).Required();
    schema.Field("texList", &SkinListConfig::texList).Required();
}

void SkinListConfig::SetSkin(int index) const {
    // A bad index and a sheet that can't be found both end here, before the material or the save
    // is touched.
    const Picture* sheet = Has(index) ? Picture::Find(texList[index]) : nullptr;
    if (!sheet) return;
    mat->SetTexture("_FrontTex", sheet->GetTexture());
    DataStore::Write(SaveKey::CatSkinIndex, CatSkinIndex{index});
}

int SkinListConfig::GetSkin() const {
    // The range is tested again on reading, since a stored index may not fit the present list.
    const int index = DataStore::ReadOrNew<CatSkinIndex>(SaveKey::CatSkinIndex).skinIndex;
    return Has(index) ? index : 0;
}

void SkinSelect::Describe(Schema<SkinSelect>& schema) {
    schema.Field("skinConfig", &SkinSelect::skinConfig).Required();
}

}  // namespace talvoro
