/*
 * Moves a cat into trigger volumes and checks which of them change the music or make a sound.
 * SetUp lays four music zones and a board along x, records checkpoint 4 as the start and sets tune
 * 0 playing. Visit then puts the cat at a spot and lets a tenth of a second pass so that the
 * overlap is noticed.
 */
#include "framework/audio/sound_triggers.h"

#include "cat/controller/player_control.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/check_point_control.h"
#include "framework/game/game_manager.h"
#include "support/stage.h"

namespace talvoro {
namespace {

class SoundTriggers : public Stage {
protected:
    void SetUp() override {
        Load(R"(
- {use: audio/manager, with: {theme: wood}}
- {name: Progress, CheckPointControl: {}}
- {use: audio/music_change, at: [10, 0], with: {music: 3, passedAt: 4}}
- {use: audio/music_change, at: [20, 0], with: {music: 1, passedAt: 5}}
- {use: audio/music_change, at: [30, 0], with: {music: 1, passedAt: 6}}
- {use: audio/music_change, at: [40, 0], with: {music: 0, passedAt: 7}, ChangeBGMusic: {justFadeOut: true}}
- name: Board
  at: [50, 0]
  children: [{BoxVolume: {isTrigger: true}, PlaySound: {}}]
- name: Cat
  tag: Player
  PlayerControl: {enabled: false}
  BoxVolume: {isTrigger: true}
  Body3D: {isKinematic: true})");
        auto& progress = At<CheckPointControl>("Progress");
        // This is set before the first Step, so the zones do not run a frame without knowing where
        // the cat started.
        progress.checkPointInfo.currentSaveID = 4;
        GameManager::Instance().checkPointControl = progress;
        Service().SetMainBGMusic(Service().PlayBGSound(Service().Owner(), 0, 0.6f, true));
        Step();
    }

    static AudioManager& Service() { return AudioManager::Instance(); }

    void Visit(float x, float y = 0) {
        At("Cat").SetPosition({x, y, 0});
        Play(0.1f);
    }
};

TEST_F(SoundTriggers, MusicChangesOnceAndOnlyAheadOfWhereTheCatStarted) {
    // This zone is passed at checkpoint 4, where the cat began, so it is already behind and does
    // nothing.
    Visit(10);
    EXPECT_TRUE(Service().JudgeBGMPlaying(0));

    // The zone also works 500 lower, in the other world.
    Visit(20, -500);
    ASSERT_TRUE(Service().JudgeBGMPlaying(1));
    const Ref<SoundSource> music = Service().mainBGMusic;
    Visit(30);
    Play(4);
    // The zone at 30 asks for the tune already playing, so the same source goes on, with its
    // volume unchanged.
    EXPECT_EQ(Service().mainBGMusic, music);
    EXPECT_EQ(music->volume, 0.6f);

    Visit(40);
    Play(2);
    EXPECT_FALSE(music);
    // This zone has been used once, so it does not bring music back after the fade-out.
    Visit(30);
    EXPECT_FALSE(Service().mainBGMusic);
}

TEST_F(SoundTriggers, ABoardSoundsForALandingButNotForAJumpThroughIt) {
    At<PlayerControl>("Cat").state = RoleState::Raising;
    Visit(50);
    EXPECT_FALSE(At("Board").Child("Audio"));
    // The cat has to leave the board first, because a sound comes from entering it, not from a
    // change of state while inside.
    Visit(50, 5);
    At<PlayerControl>("Cat").state = RoleState::Falling;
    Visit(50);
    EXPECT_TRUE(At("Board").Child("Audio"));
}

}  // namespace
}  // namespace talvoro
