/*
 * Plays a film by the clock. OnAnimate turns the time since Play into a frame number and notes it
 * in the texture, which decodes only when the renderer asks for its handle. Frames that pass
 * between two draws are therefore never shown.
 */
#include "engine/video/video_player.h"

#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_image.h"
#include "engine/video/theora.h"

namespace talvoro {

// Holds one frame of a film, and catches up with the wanted one just before it is drawn.
class VideoTexture : public Texture {
public:
    // The base is built before clip_, so the size is read before the clip is moved from.
    explicit VideoTexture(Asset<VideoClip> clip)
        : Texture(clip->width, clip->height), clip_(std::move(clip)) {}

    void Show(int frame) { wanted_ = frame; }
    void Blank() {
        wanted_ = kBlack;
        decoder_.reset();
    }

    unsigned Handle() override {
        // Redrawing the same frame costs no decoding. As shown_ starts empty, the first draw
        // writes even when frame 0 is wanted.
        if (shown_ != wanted_) Write({0, 0, Width(), Height()}, WantedPixels());
        shown_ = wanted_;
        return Texture::Handle();
    }

private:
    static constexpr int kBlack = -1;

    std::vector<std::uint8_t> WantedPixels() {
        if (wanted_ == kBlack) {
            std::vector<std::uint8_t> black(std::size_t{4} * Width() * Height());
            for (std::size_t alpha = 3; alpha < black.size(); alpha += 4) black[alpha] = 255;
            return black;
        }
        if (!decoder_) decoder_.emplace(*clip_);
        return decoder_->Decode(wanted_).pixels;
    }

    // Declared before the decoder, which keeps a reference to the clip and so must be destroyed
    // first.
    Asset<VideoClip> clip_;
    std::optional<TheoraDecoder> decoder_;
    int wanted_ = 0;
    std::optional<int> shown_;
};

void VideoPlayer::Describe(Schema<VideoPlayer>& schema) {
    schema.Field("clip", &VideoPlayer::clip);
    schema.Field("screen", &VideoPlayer::screen);
    schema.Field("playOnEnable", &VideoPlayer::playOnEnable);
    schema.Action("Play", &VideoPlayer::Play);
    schema.Action("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Play() {
    if (!clip) return;
    started_ = true;
    beganAt_ = Clock::Now();
    // A new texture has a new decoder and starts at frame 0.
    texture_ = std::make_shared<VideoTexture>(clip);
    if (!screen) screen = Get<UiImage>();
    if (screen) screen->texture = texture_;
}

void VideoPlayer::Stop() {
    started_ = false;
}

void VideoPlayer::ReleaseTexture() {
    if (texture_) texture_->Blank();
}

bool VideoPlayer::IsPlaying() const {
    return started_ && clip && Clock::Now() - beganAt_ < clip->Length();
}

float VideoPlayer::Time() const {
    return IsPlaying() ? static_cast<float>(Clock::Now() - beganAt_) : 0;
}

void VideoPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void VideoPlayer::OnAnimate() {
    // 1.5 seconds at 24 frames a second is frame 36. The texture exists here, since only Play sets
    // started_ and it makes one.
    if (IsPlaying()) texture_->Show(static_cast<int>(Time() * clip->framesPerSecond));
}

}  // namespace talvoro
