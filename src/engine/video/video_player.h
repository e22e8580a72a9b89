#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/video/video_clip.h"

namespace talvoro {

class UiImage;
class VideoTexture;

// Plays a film on a UI image, in game time. It is playing from the moment it is told to, until
// the clock reaches the film's end. Frames are decoded only when they are drawn.
class VideoPlayer : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    Asset<VideoClip> clip;
    Ref<UiImage> screen;  // none: the one on its own object
    bool playOnEnable = false;

    static void Describe(Schema<VideoPlayer>& schema);

    void Play();  // from the beginning
    void Stop();  // the last frame stays on the screen
    // Turns the screen black and frees the decoder, so that no old frame shows at the next play.
    void ReleaseTexture();
    bool IsPlaying() const;
    float Time() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnAnimate() override;

private:
    std::shared_ptr<VideoTexture> texture_;
    bool started_ = false;
    double beganAt_ = 0;
};

}  // namespace talvoro
