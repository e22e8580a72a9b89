/*
 * Adds a title and a picture to the base panel, which code can fill through SetContent.
 */
#include "framework/ui/prompt_toggle_group.h"

#include "engine/scene/schema.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace talvoro {

void PromptToggleGroup::Describe(Schema<PromptToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("title", &PromptToggleGroup::title);
    schema.Field("image", &PromptToggleGroup::image);
}

// A missing title or image is skipped; a null sprite replaces the old picture all the same.
void PromptToggleGroup::SetContent(const std::string& text, const Picture* sprite) {
    if (title) title->text = text;
    if (image) image->picture = sprite;
}

}  // namespace talvoro
