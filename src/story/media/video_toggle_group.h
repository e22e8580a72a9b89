#pragma once

#include "framework/ui/base_toggle_group.h"

namespace talvoro {

class TimeRecord;
class Timeline;
class VideoSubtitles;

// The panel of a comic scene. At the timeline's end, or a skip, it brings the host scene back.
class VideoToggleGroup : public BaseToggleGroup {
public:
    Ref<Timeline> director;
    Ref<Animator> mask;  // "FadeOut" uncovers the comic, "FadeIn" covers it
    bool isPlay = false;
    Ref<VideoSubtitles> subtitles;
    Ref<TimeRecord> timeRecord;

    static void Describe(Schema<VideoToggleGroup>& schema);

    void Execute(Operating op) override;
    void Close() override;

    void OnEnable() override;
    void OnTick() override;

private:
    Sequence CloseVideo(float time);
};

}  // namespace talvoro
