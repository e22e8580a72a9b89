/*
 * Registers the story's media components in one call: first the two that show timed text, then the
 * panels, the curtain and the place that opens a comic.
 */
#include "components.h"

#include "engine/scene/schema.h"
#include "story/media/add_scene_toggle_group.h"
#include "story/media/comic_toggle_group.h"
#include "story/media/comic_video_play.h"
#include "story/media/dialogues_show_control.h"
#include "story/media/video_subtitles.h"
#include "story/media/video_toggle_group.h"

namespace talvoro {

void RegisterStoryMedia() {
    Register<VideoSubtitles, DialoguesShowControl>();
    Register<ComicToggleGroup, ComicVideoPlay, AddSceneToggleGroup, VideoToggleGroup>();
}

}  // namespace talvoro
