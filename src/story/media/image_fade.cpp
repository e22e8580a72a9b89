/*
 * Steps an image's alpha once a frame by elapsed time, so a fade's length does not depend on the
 * frame rate.
 */
#include "story/media/image_fade.h"

#include "engine/ui/ui_image.h"

namespace talvoro {

Sequence FadeImage(Ref<UiImage> image, float from, float to, float seconds) {
    for (float elapsed = 0; elapsed <= seconds;) {
        elapsed += Clock::Delta();
        if (image) image->color.a = Lerp(from, to, elapsed / seconds);
        co_await NextFrame();
    }
}

}  // namespace talvoro
