/*
 * Gives a camera a texture of its own, sized to the pixels that the image covers, and shows that
 * texture as the image. The camera runs while the image is enabled or, when not live, only until
 * the next draw has a picture to keep.
 */
#include "engine/ui/camera_image.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace talvoro {

void CameraImage::Describe(Schema<CameraImage>& schema) {
    schema.Extends<UiImage>();
    schema.Field("camera", &CameraImage::camera).Required();
    schema.Field("live", &CameraImage::live);
}

void CameraImage::OnEnable() {
    // At least one pixel each way, or an empty area would divide by zero in the aspect and ask for
    // a texture without size.
    const Vec2 pixels = glm::max(LocalRect().Size() * Canvas::PixelsPerUnit(), Vec2(1));
    camera->target =
        std::make_shared<RenderTexture>(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    camera->aspect = pixels.x / pixels.y;
    texture = camera->target;
    camera->SetEnabled(true);
}

void CameraImage::OnDisable() {
    if (camera) camera->SetEnabled(false);
}

void CameraImage::OnFieldChanged() {
    if (live && camera && IsRunning()) camera->SetEnabled(true);
}

void CameraImage::Draw(Painter& painter, Color tint, float pixelsPerUnit) {
    UiImage::Draw(painter, tint, pixelsPerUnit);
    // Cameras draw before canvases, so by now the texture holds the picture to keep.
    if (!live && camera) camera->SetEnabled(false);
}

}  // namespace talvoro
