#pragma once

#include "framework/ui/base_toggle_group.h"

namespace talvoro {

// The two ways of showing the opening. Both lead to the main menu, watched or skipped.

class Timeline;
class UiImage;
class VideoPlayer;
class VideoSubtitles;

// Played live, by a timeline.
class BeginToggleGroup : public BaseToggleGroup {
public:
    Ref<VideoSubtitles> subtitles;
    Ref<Timeline> director;
    Ref<UiImage> black;  // fades in after a skip
    bool isPlay = false;

    static void Describe(Schema<BeginToggleGroup>& schema);

    void Execute(Operating op) override;
    void Close() override;

    void OnStart() override;
    void OnTick() override;

private:
    Sequence FadeIn();
};

// As a video, which any key ends.
class StartVideoToggleGroup : public BaseToggleGroup {
public:
    Ref<VideoPlayer> comic;
    Ref<Animator> mask;
    Ref<Object> videoCanvas;
    bool isPlay = false;
    Ref<VideoSubtitles> subtitles;

    static void Describe(Schema<StartVideoToggleGroup>& schema);

    void Execute(Operating op) override;
    void Close() override;

    void OnEnable() override;
    void OnTick() override;
};

}  // namespace talvoro
