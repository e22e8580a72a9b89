#include "menus/main/still.h"

#include "engine/core/content.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_image.h"

namespace talvoro {
namespace {

// Mipmapped, since the same still serves as a thumbnail.
class StillTexture : public Texture {
public:
    explicit StillTexture(const Image& image) : Texture(image.width, image.height) {
        mipmapped_ = true;
        Write({0, 0, image.width, image.height}, image.pixels);
    }
};

}  // namespace

void Still::Describe(Schema<Still>& schema) {
    schema.Field("shot", &Still::shot);
}

void Still::OnCreate() {
    const Ref<UiImage> view = Get<UiImage>();
    view->SetEnabled(view->texture != nullptr);
    if (!view->texture) Show(shot);
}

void Still::Show(const std::string& name) {
    const Image image = LoadImage(content::Locate("stills/" + name + ".jpg").value_or(""));
    if (image.pixels.empty()) return;
    shot = name;
    const Ref<UiImage> view = Get<UiImage>();
    view->texture = std::make_shared<StillTexture>(image);
    view->SetEnabled(true);
}

}  // namespace talvoro
