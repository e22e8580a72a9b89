/*
 * Films a small scene to a file, reads it back as a clip and checks the pixels, the timing and the
 * random access. Shoot does the filming for the tests that need a real clip, and File names the
 * one path they write to. The blue half darkens steadily, so its brightness tells which moment of
 * the film is showing.
 */
#include <fstream>

#include "engine/audio/sound_clip.h"
#include "engine/device/surface.h"
#include "engine/frame.h"
#include "engine/render/sprite.h"
#include "engine/video/film.h"
#include "engine/video/theora.h"
#include "engine/video/video_player.h"
#include "support/stage.h"

namespace talvoro {
namespace {

class Video : public Stage {
protected:
    // The film and the fake file are written into this folder, and opening a file for writing does
    // not create it.
    void SetUp() override { std::filesystem::create_directories(saveFolder); }

    // Four seconds, and so two key frames: amber above blue, where the blue fades to black.
    Asset<VideoClip> Shoot() {
        Load(R"(
- Film: {length: 4, size: [100, 60]}
- {at: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 1}}
- {at: [0, 1], Sprite: {size: [8, 2], color: "#f0a030"}}
- {name: Sea, at: [0, -1], Sprite: {size: [8, 2], color: "#0000ff"}})");
        At<Sprite>("Sea").Run(Darken(At<Sprite>("Sea")));
        ShootFilm(File());
        return VideoClip::Read(File());
    }

    std::string File() const { return saveFolder + "/film.ogv"; }

private:
    // The reference is taken by value so that the coroutine holds its own copy between frames.
    static Sequence Darken(Ref<Sprite> sea) {
        while (true) {
            // Waiting before the first change leaves the opening frame at full blue. Taking off a
            // quarter per second then reaches black at the end of the fourth second.
            co_await Seconds(0);
            sea->color.b -= Clock::Delta() / 4;
        }
    }
};

TEST_F(Video, AFilmedSceneShowsOnTheScreenInTimeAndTheRightWayUp) {
    const Asset<VideoClip> clip = Shoot();
    ASSERT_TRUE(clip);
    Load(R"(
- Canvas: {}
  children: [{name: Screen, Area: {stretch: 1}, UiImage: {}, VideoPlayer: {}}])");
    auto& player = At<VideoPlayer>("Screen");
    player.clip = clip;
    const auto look = [](int row, int channel) {
        // A step of zero seconds draws the current frame without moving the film on, so looking
        // does not disturb the timing.
        StepFrame(0, /*draw*/ true);
        return Surface::ReadPixels()[3 * (row * 100 + 50) + channel];
    };

    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    Play(1);
    EXPECT_NEAR(look(10, 0), 0xf0, 5);
    EXPECT_NEAR(look(10, 1), 0xa0, 5);
    EXPECT_NEAR(look(10, 2), 0x30, 5);
    // After one second blue is at 0.75 * 255 = 191, and after three at 0.25 * 255 = 64. Amber in
    // row 10 and blue in row 50 show that the picture is not upside down.
    EXPECT_NEAR(look(50, 2), 191, 12);
    Play(2);
    EXPECT_NEAR(look(50, 2), 64, 12);
    EXPECT_NEAR(PlayUntil([&] { return !player.IsPlaying(); }), 1, 0.05f);

    player.ReleaseTexture();
    EXPECT_EQ(look(10, 0), 0);
    player.Play();
    // Playing again starts from the first frame, where blue is still full.
    EXPECT_NEAR(look(50, 2), 255, 12);
}

TEST_F(Video, JumpingAboutGivesTheSameFramesAsPlayingThrough) {
    const Asset<VideoClip> clip = Shoot();
    // Four seconds of film make 96 frames at 24 a second.
    constexpr int kFrames = 96;
    std::vector<Image> inOrder;
    inOrder.reserve(kFrames);
    TheoraDecoder decoder(*clip);
    for (int frame = 0; frame < kFrames; ++frame) inOrder.push_back(decoder.Decode(frame));
    // The same decoder is asked for a frame twice, then to go back, forward, to the last frame and
    // to the first, so state left over from an earlier request would show up as different pixels.
    for (const int frame : {70, 70, 3, 30, 95, 0}) {
        EXPECT_EQ(decoder.Decode(frame).pixels, inOrder[frame].pixels) << frame;
    }
}

TEST_F(Video, WhatIsNotAFilmDoesNotLoad) {
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read. It starts with the marker of a real Ogg page, so checking that marker alone is not
    // enough.
    std::ofstream(File()) << "OggS, and then nothing of the kind";
    EXPECT_FALSE(VideoClip::Read(File()));
    EXPECT_FALSE(VideoClip::Read(SoundClip::Load("effects/death")->file));
}

}  // namespace
}  // namespace talvoro
