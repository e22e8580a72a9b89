/*
 * Plays sounds and music through the AudioManager of a small scene and checks how long sources
 * live, how music fades, and which tune is chosen. Effects and music are emitted from the object
 * Thing, so counting its children shows which sources are left. A Ref turns false once its object
 * is gone, and the fade tests rely on that. The last test needs no scene, since ChooseMusic works
 * from its arguments alone.
 */
#include "framework/audio/audio_manager.h"

#include <set>

#include "engine/audio/mixer.h"
#include "engine/scene/schema.h"
#include "framework/audio/music_choice.h"
#include "framework/audio/volume_setting.h"
#include "framework/save/save_records.h"
#include "support/stage.h"

namespace talvoro {
namespace {

class Audio : public Stage {
protected:
    void Open(const std::string& sceneName = "Test") {
        Load("[{use: audio/manager, with: {theme: wood}}, {name: Thing, at: [3, 4]}]", sceneName);
    }
    void SetUp() override { Open(); }

    static AudioManager& Service() { return AudioManager::Instance(); }
    static Object& Thing() { return At("Thing"); }

    // Does what a change of music takes: start the new source at volume 0.6, then hand it over
    // with 0.8 as the volume to end at. Callers keep the returned source to watch it.
    static Ref<SoundSource> ChangeTo(int index, bool fade) {
        const Ref<SoundSource> music = Service().PlayBGSound(Thing(), index, 0.6f, true);
        Service().ChangeGameBGMusic(music, fade, 0.8f);
        return music;
    }
};

TEST_F(Audio, ASoundLivesAtItsEmitterForAsLongAsItsClip) {
    const Ref<SoundSource> sound = Service().PlayCatDeathSound(Thing(), 0);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(sound->Position(), Thing().Position());
    const float length = sound->clip->length;
    // The source is a child of its emitter and removes itself when the clip ends. The air flow
    // sound below loops, so it outlasts its clip.
    EXPECT_NEAR(PlayUntil([] { return Thing().ChildCount() == 0; }), length, 0.05f);

    const Ref<SoundSource> loop = Service().PlayAirFlowSound(Thing(), 1);
    Play(loop->clip->length + 1);
    EXPECT_TRUE(loop->IsPlaying());
}

TEST_F(Audio, AConfirmedItemIsHeardThoughItsPanelHides) {
    const Ref<SoundSource> sound = Service().PlayerUISound(Thing(), 0, 1);
    // The sound must not depend on the object it was asked for from, since a panel hides in the
    // moment its item is confirmed.
    Thing().SetActive(false);
    Step();
    EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(Audio, AMissingClipOrTableIsSilent) {
    for (const int index : {-1, 99}) {
        // A bad index still gives back a source, only a silent one, so callers can use the result.
        // It is cleaned up by the next frame.
        EXPECT_FALSE(Service().PlaySpikesSound(Thing(), index, 1)->IsPlaying());
        EXPECT_FALSE(Service().JudgeBGMPlaying(index));
    }
    Step();
    EXPECT_EQ(Thing().ChildCount(), 0);

    // With no manager in the scene there are no clips at all, and the result is null. ChangeTo
    // passes that null on, so the change of music has to accept it.
    Load("[{name: Thing}]");
    EXPECT_FALSE(Service().PlayJumperSound(Thing()));
    EXPECT_FALSE(ChangeTo(0, true));
}

TEST_F(Audio, ARandomSoundDrawsEveryClipAndNoOther) {
    std::set<Asset<SoundClip>> drawn;
    // With five equally likely clips, the chance of 60 draws missing one would be below 1 in
    // 100,000. Comparing whole sets also catches a clip drawn from another list.
    for (int i = 0; i < 60; ++i) drawn.insert(Service().PlayAquireSoundRandom(Thing())->clip);
    const SoundClips& clips = Service().audioClips->aquireSounds;
    EXPECT_EQ(drawn, std::set(clips.begin(), clips.end()));
}

TEST_F(Audio, EveryChapterHasItsTunes) {
    for (const std::string chapter : {"wood", "marsh", "deep", "frost", "kiln", "dawn"}) {
        Load("{set: {chapter: " + chapter + "}, children: [{use: audio/manager}]}");
        // Tunes are chosen by index up to 6, so each chapter's list has to reach that far. A
        // minute is the least length for a tune.
        for (int index = 0; index <= 6; ++index) {
            EXPECT_GE(Service().audioClips->bgSounds.at(index)->length, 60) << chapter << index;
        }
    }
}

TEST_F(Audio, ACrossFadeTakesTheOldMusicDownAndThenTheNewUp) {
    Service().bgmChangeSpeed = 1.5f;
    const Ref<SoundSource> old = ChangeTo(0, false);
    const Ref<SoundSource> next = ChangeTo(1, true);
    // The new music counts as the current one from the start, even while the old is still fading.
    EXPECT_TRUE(Service().JudgeBGMPlaying(1));
    EXPECT_NEAR(PlayUntil([&] { return !old; }), 1.63f, 0.05f);
    // The new music is still almost silent when the old one goes, so the fades run one after the
    // other and do not overlap.
    EXPECT_LT(next->volume, 0.05f);
    PlayUntil([] { return !Service().voiceFadeIn; }, 2);
    EXPECT_EQ(next->volume, 0.8f);
}

TEST_F(Audio, ACrossFadeDuringAnotherLeavesOnlyTheNewestMusic) {
    const Ref<SoundSource> first = ChangeTo(0, false);
    ChangeTo(1, true);
    Play(0.5f);
    const Ref<SoundSource> third = ChangeTo(2, true);
    Step();
    // A third change in mid-fade drops the first music at once instead of letting it finish, and
    // the second is gone by the end too.
    EXPECT_FALSE(first);
    Play(5);
    EXPECT_EQ(Thing().ChildCount(), 1);
    EXPECT_EQ(third->volume, 0.8f);
}

TEST_F(Audio, MusicThatWaitsForItsFadeComesUpEvenIfTheOldIsGone) {
    // Covers a change with no earlier music, and one where the earlier source is destroyed during
    // its fade. Neither may leave the new music waiting at volume 0.
    for (const bool hadMusic : {false, true}) {
        Open();
        const Ref<SoundSource> old = hadMusic ? ChangeTo(0, false) : nullptr;
        const Ref<SoundSource> next = Service().PlayBGSound(Thing(), 2, 0, false);
        Service().ChangeGameBGMusic(next, true, 1);
        if (old) old->Owner().Destroy();
        Play(3);
        EXPECT_EQ(next->volume, 1) << hadMusic;
    }
}

TEST_F(Audio, PausedMusicGoesOnFromWhereItStopped) {
    const Ref<SoundSource> music = ChangeTo(0, false);
    Play(2);
    Service().StopBGM();
    Play(3);
    Service().ContinueBGM();
    // Continuing a second time must not start the music over. The three seconds of pause do not
    // count towards its time.
    Service().ContinueBGM();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Time(), 2, 0.05f);
}

TEST_F(Audio, TheCutsceneMusicIsChosenOnceAndOnlyInTheLastChapter) {
    Service().forCutscene = true;
    EXPECT_EQ(Service().BGMJudgement(), 0);
    Open("Level5");
    Service().forCutscene = true;
    EXPECT_EQ(Service().BGMJudgement(), 4);
    // The first answer uses up the request, so asking again gives the ordinary 0.
    EXPECT_EQ(Service().BGMJudgement(), 0);
}

TEST_F(Audio, ALevelOpensWithItsThemeAndOneAmbience) {
    LoadSceneNow("Proving");
    Play(8);
    // A multiset keeps duplicates, so the same music or ambience playing twice would fail.
    std::multiset<std::string> playing;
    for (const Ref<SoundSource>& source : FindAll<SoundSource>()) {
        if (source->IsPlaying()) playing.insert(source->clip->name);
    }
    EXPECT_EQ(playing, (std::multiset<std::string>{"effects/evening", "music/wood"}));
}

TEST_F(Audio, TheMasterVolumeIsKept) {
    EXPECT_EQ(VolumeSetting::GetVolume(), 1);
    VolumeSetting::SetVolumeAndSave(0.25f);
    // This changes the mixer without saving, so InitVolume has to bring back the saved 0.25.
    Mixer::SetMasterVolume(0.9f);
    VolumeSetting::InitVolume();
    EXPECT_EQ(Mixer::MasterVolume(), 0.25f);
}

TEST(MusicChoice, FollowsTheSceneAndTheCheckpoint) {
    const struct {
        const char* scene;
        int checkpoint;
        std::size_t savePoints;
        int music;
    } cases[] = {
        {"Level1", 0, 1, 6},   {"Level1", 0, 2, 0},  {"Level1", 11, 1, 0}, {"Level1", 12, 2, 1},
        {"Level1", 22, 2, 5},  {"Level2", 14, 2, 1}, {"Level2", 15, 2, 0}, {"Level2_2", -1, 2, 0},
        {"Level2_2", 5, 2, 3}, {"Level3", 2, 2, 5},  {"Level3", 3, 2, 0},  {"Level2_Box1", 7, 0, 2},
        {"MainMenu", 0, 0, 0},
    };
    for (const auto& [scene, checkpoint, savePoints, music] : cases) {
        CheckpointInfo progress{checkpoint};
        // Only the number of entries matters here, so they are left at their defaults.
        progress.saveIDData.resize(savePoints);
        EXPECT_EQ(ChooseMusic(scene, progress), music) << scene << ' ' << checkpoint;
    }
}

}  // namespace
}  // namespace talvoro
