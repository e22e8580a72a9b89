/*
 * Loads a still by name from the content folder, decodes it and shows it as the texture of the
 * UiImage beside it.
 */
#include "menus/main/still.h"

#include <utility>

#include "engine/core/content.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_image.h"

namespace talvoro {
namespace {

// Mipmapped, since the same still serves as a thumbnail.
class StillTexture : public Texture {
public:
    // The base takes the size before the body moves the image away.
    explicit StillTexture(Image image) : Texture(image.width, image.height) {
        mipmapped_ = true;
        Write(std::move(image));
    }
};

}  // namespace

void Still::Describe(Schema<Still>& schema) {
    schema.Field("shot", &Still::shot);
}

void Still::OnCreate() {
    const Ref<UiImage> view = Get<UiImage>();
    // A texture that is already there wins over `shot`; without one the view stays disabled until
    // `Show` succeeds.
    view->SetEnabled(view->texture != nullptr);
    if (!view->texture) Show(shot);
}

void Still::Show(const std::string& name) {
    Image image = DecodeImage(content::ReadText("stills/" + name + ".jpg").value_or(""));
    if (image.pixels.empty()) return;
    shot = name;
    const Ref<UiImage> view = Get<UiImage>();
    view->texture = std::make_shared<StillTexture>(std::move(image));
    view->SetEnabled(true);
}

}  // namespace talvoro
