/*
 * Registers the film marker and the video player as component types.
 */
#include "engine/components.h"

#include "engine/scene/schema.h"
#include "engine/video/film.h"
#include "engine/video/video_player.h"

namespace talvoro {

void RegisterEngineVideo() {
    Register<Film, VideoPlayer>();
}

}  // namespace talvoro
