/*
 * Exposes fields of the save hook and the name tag to the schema, and carries the sign-in object
 * from scene to scene.
 */
#include "framework/services/console_hooks.h"

#include "engine/scene/schema.h"
#include "engine/ui/ui_text.h"
#include "framework/localization/localization_text.h"

namespace talvoro {

void GameSave::Describe(Schema<GameSave>& schema) {
    schema.Field("GameSaveContainerName", &GameSave::GameSaveContainerName);
    schema.Field("needInitSaveSystem", &GameSave::needInitSaveSystem);
}

void XboxLiveRelated::OnCreate() {
    PersistentSingleton::OnCreate();
    // A second copy isn't the one that Existing() gives, so it isn't kept.
    if (Existing() == this) Owner().KeepAcrossLoads();
}

void UserTag::Describe(Schema<UserTag>& schema) {
    schema.Field("gameTag", &UserTag::gameTag);
    schema.Field("triggerSignOut", &UserTag::triggerSignOut);
}

void UserTag::OnCreate() {
    localizationText = LocalizationText::Find();
}

}  // namespace talvoro
