#pragma once

#include "engine/scene/component.h"

namespace talvoro {

class UiImage;

// Takes the image's alpha evenly from one value to another. It takes its time with no image too.
Sequence FadeImage(Ref<UiImage> image, float from, float to, float seconds);

}  // namespace talvoro
