#pragma once

#include "framework/ui/base_toggle_group.h"

namespace talvoro {

class UiImage;
class UiText;
struct Picture;

// A plain panel with a title and a picture.
class PromptToggleGroup : public BaseToggleGroup {
public:
    Ref<UiText> title;
    Ref<UiImage> image;

    static void Describe(Schema<PromptToggleGroup>& schema);

    void SetContent(const std::string& text, const Picture* sprite);
};

}  // namespace talvoro
