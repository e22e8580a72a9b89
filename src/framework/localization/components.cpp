/*
 * Registers the localization components in one call. `LocalizedFile` isn't in the list; it serves
 * only as the base of the captions and tips.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "framework/localization/captions.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_text.h"
#include "framework/localization/localized_sprites.h"

namespace talvoro {

void RegisterFrameworkLocalization() {
    Register<LocalizationText, LocalizationTextKey, CustomImage, LocalizationSprite,
             LocalizationCaption, LocalizationTips, LocalizationManager, LocalizedText,
             LocalizedImage, SetGUIFont>();
}

}  // namespace talvoro
