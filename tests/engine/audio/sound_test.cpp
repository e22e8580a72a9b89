/*
 * Checks sound at two levels. SilentSound tests follow only what a source reports, such as
 * playing, pausing and its time, while Mix tests open the mixer as a loopback and measure the
 * samples that come out. Those tests mostly compare one loudness with another, so they don't
 * depend on how loud a clip was recorded.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/vorbis_file.h"
#include "engine/core/content.h"
#include "engine/scene/schema.h"
#include "support/stage.h"

namespace talvoro {
namespace {

using SilentSound = Stage;

TEST_F(SilentSound, PlaysForItsLengthInRealTimeAndResumesAfterAPause) {
    Load("[{name: Bell, SoundSource: {clip: effects/checkpoint}}]");
    auto& bell = At<SoundSource>("Bell");
    // Game time stands still from here on, yet the bell must ring out: a sound goes by real time.
    // Of its length only the second before the pause is used up, and the five paused seconds don't
    // count.
    Clock::SetScale(0);
    Play(1);
    bell.Pause();
    Play(5);
    EXPECT_FALSE(bell.IsPlaying());
    bell.Play();
    EXPECT_NEAR(PlayUntil([&] { return !bell.IsPlaying(); }), bell.clip->length - 1, 0.05f);
}

TEST_F(SilentSound, HidingEndsASoundButOnlyHoldsALoop) {
    Load(R"(
- name: Room
  children:
    - {name: Once, SoundSource: {clip: effects/checkpoint, playOnEnable: false}}
    - {name: Loop, SoundSource: {clip: effects/evening, loop: true}}
    - {name: Paused, SoundSource: {clip: effects/night, loop: true}})");
    // Started by hand with playOnEnable off, so that showing the room again can't restart it and
    // hide that it had ended.
    At<SoundSource>("Once").Play();
    At<SoundSource>("Paused").Pause();
    Play(0.5f);
    At("Room").SetActive(false);
    Play(0.5f);
    EXPECT_FALSE(At<SoundSource>("Loop").IsPlaying());
    At("Room").SetActive(true);
    EXPECT_FALSE(At<SoundSource>("Once").IsPlaying());
    EXPECT_FALSE(At<SoundSource>("Paused").IsPlaying());
    EXPECT_TRUE(At<SoundSource>("Loop").IsPlaying());
    // Half a second was heard and half a second hidden; the loop goes on from 0.5, not from 0 or
    // 1.
    EXPECT_NEAR(At<SoundSource>("Loop").Time(), 0.5f, 0.03f);
}

TEST_F(SilentSound, AMissingClipStopsTheLoad) {
    EXPECT_THROW(Load("[{SoundSource: {clip: effects/kazoo}}]"), ContentError);
}

TEST_F(SilentSound, EveryBakedSoundIsAudibleAtTheMixersRateAndNoneClips) {
    const std::vector<std::string> names = content::List("sound", ".ogg");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        VorbisFile file(LoadAsset<SoundClip>(name)->file);
        EXPECT_EQ(file.Rate(), Mixer::kRate) << name;
        const auto [least, most] = std::ranges::minmax(file.Read(file.Length(), false));
        // The signs turn both samples into int, which gives std::max one type and leaves room to
        // negate the lowest value.
        const int peak = std::max(-least, +most);
        EXPECT_GT(peak, 500) << name;
        EXPECT_LT(peak, 32000) << name;
    }
}

class Mix : public Stage {
protected:
    struct Level {
        float left = 0;
        float right = 0;
        float Both() const { return std::hypot(left, right); }
    };

    void SetUp() override { ASSERT_TRUE(Mixer::OpenLoopback()); }
    void TearDown() override { Mixer::Close(); }

    // Steps frames in time with the mix, and gives its root mean square.
    Level Listen(float seconds) {
        // One frame of 1/50 second takes just as much sound from the mixer, so game and mix keep
        // step. Samples come in pairs, left then right.
        constexpr int kPairsAFrame = Mixer::kRate / 50;
        frameSeconds = 1.0f / 50;
        const int frames = static_cast<int>(std::lround(seconds * 50));
        Level sum;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            const std::vector<float> samples = Mixer::ReadLoopback(kPairsAFrame);
            for (std::size_t i = 0; i < samples.size(); i += 2) {
                sum.left += samples[i] * samples[i];
                sum.right += samples[i + 1] * samples[i + 1];
            }
        }
        const auto pairs = static_cast<float>(frames * kPairsAFrame);
        return {std::sqrt(sum.left / pairs), std::sqrt(sum.right / pairs)};
    }

    // Listens 0.2 seconds past the end. The silence lowers the mean, but equally for each replay
    // of a clip, so their ratios hold.
    Level Replay(SoundSource& source) {
        source.Play();
        return Listen(source.clip->length + 0.2f);
    }
};

TEST_F(Mix, ASoundIsHeardAtItsVolumeTimesTheMasterAndEndsWithItsObject) {
    Load("[{name: Puff, SoundSource: {clip: effects/death, playOnEnable: false}}]");
    auto& puff = At<SoundSource>("Puff");
    EXPECT_EQ(Listen(0.2f).Both(), 0);
    const float full = Replay(puff).Both();
    EXPECT_GT(full, 0.02f);

    puff.volume = 0.5f;
    Mixer::SetMasterVolume(0.5f);
    EXPECT_NEAR(Replay(puff).Both() / full, 0.25f, 0.01f);

    puff.Play();
    Listen(0.1f);
    At("Puff").Destroy();
    // Lets what is already on its way drain before silence is demanded.
    Listen(0.04f);
    EXPECT_LT(Listen(0.2f).Both(), 1e-5f);
}

TEST_F(Mix, ASpatialSoundFallsOffInALineAcrossThePlayPlane) {
    Load(R"(
- {at: [100, 0, -48], Camera: {}}
- name: Rock
  at: [100, 0]
  SoundSource: {clip: effects/rock_impact, spatial: true, range: 20, playOnEnable: false})");
    auto& rock = At<SoundSource>("Rock");
    const float near = Replay(rock).Both();
    EXPECT_GT(near, 0.02f);
    rock.SetPosition({100, 15, 0});
    // At 15 of a range of 20 the level is 1 - 15 / 20 = 0.25. The camera's 48 units of depth must
    // not count, or the rock would be out of range even straight ahead.
    EXPECT_NEAR(Replay(rock).Both() / near, 0.25f, 0.01f);
    rock.SetPosition({110, 0, 0});
    const Level toTheRight = Replay(rock);
    EXPECT_GT(toTheRight.right, 1.5f * toTheRight.left);
    rock.SetPosition({121, 0, 0});
    EXPECT_LT(Replay(rock).Both(), 1e-5f);
}

TEST_F(Mix, AStreamGoesOnAfterAStallAndRoundItsLoop) {
    Load("[{name: Wind, SoundSource: {clip: effects/updraught, loop: true}}]");
    const float usual = Listen(1).Both();
    ASSERT_GT(usual, 0.001f);
    // Draws three seconds of sound without a single Step, which is how a stalled game looks to the
    // mixer.
    Mixer::ReadLoopback(3 * Mixer::kRate);
    // Goes on for a whole clip length, so the loop's seam is passed, in slices short enough to
    // show a gap.
    for (float heard = 0; heard < At<SoundSource>("Wind").clip->length; heard += 0.04f) {
        ASSERT_GT(Listen(0.04f).Both(), usual / 4) << "at " << heard;
    }
}

TEST_F(Mix, WhenVoicesRunShortTheHigherPriorityIsHeard) {
    Load(R"(
- {repeat: 40, SoundSource: {clip: effects/rumble, loop: true, volume: 0.0001, priority: 100}}
- {name: Puff, SoundSource: {clip: effects/death, playOnEnable: false}})");
    auto& puff = At<SoundSource>("Puff");
    EXPECT_LT(Replay(puff).Both(), 0.002f);
    // A lower number ranks higher: 0 beats the loops' 100. The forty loops are nearly mute, so the
    // level tells whether the puff got a voice.
    puff.priority = 0;
    EXPECT_GT(Replay(puff).Both(), 0.02f);
}

}  // namespace
}  // namespace talvoro
