/*
 * Plays the story's cutscenes and checks their beats: when previews, shakes and fades come, and
 * what state camera, music, input and jump button are left in. Waits are measured one after
 * another, each from the end of the one before, so a shifted beat shows up at its own line.
 * Several tests pause in the middle, re-enter a zone or turn a setting off, since a sequence has
 * to come through these without running on, starting twice or leaving something switched.
 */
#include "cat/camera/camera_controller.h"
#include "cat/camera/previews.h"
#include "engine/audio/sound_source.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/render/bloom.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/area.h"
#include "framework/audio/audio_manager.h"
#include "framework/game/change_world.h"
#include "framework/save/preference_keys.h"
#include "story/cutscenes/boss_room_views.h"
#include "story/cutscenes/game_guide.h"
#include "support/level.h"

namespace talvoro {
namespace {

// Each wait of a sequence may run over by a frame.
constexpr float kSlack = 0.25f;

class Cutscene : public Level {
protected:
    // Sets two checkpoints, the loading one at the start and one at 200, beside the given objects.
    // The scene name can be chosen because the opening depends on it.
    void OpenWith(const std::string& objects, const std::string& scene = "Test") {
        Open(
            "{use: level/checkpoint, with: {load: true}}, {use: level/checkpoint, at: [200, 0]}, " +
                objects,
            "sceneNum: 9", scene);
    }

    // The 5 seconds are left out of the waits that follow, so a sequence that ran on during the
    // pause would reach its next beat up to 5 seconds early, far more than kSlack.
    void PauseAWhile() {
        Hub().Pause();
        Play(5);
        Hub().Resume();
    }

    static CameraController& Rig() { return *Hub()._cameraController; }
    static bool Plays(int music) { return AudioManager::Instance().JudgeBGMPlaying(music); }
    static bool Peeking() { return At<BossCamPreview>("Peek").startPreview; }
    static bool HasJumpButton() { return At("TouchControls/Controls/Jump").IsSelfActive(); }
};

TEST_F(Cutscene, TheOpeningKeepsItsTimeThroughAPauseAndHandsOver) {
    OpenWith("{use: story/opening, at: [2, 0]}", "Level1");
    EXPECT_NEAR(PlayUntil(Peeking), 15.7f, kSlack);
    EXPECT_FALSE(HasJumpButton());
    EXPECT_NEAR(Rig().Position().z, -23, 0.01f);

    PauseAWhile();
    EXPECT_NEAR(PlayUntil([] { return Hub().input->isVibrating; }), 8.2f, kSlack);
    EXPECT_NEAR(PlayUntil([] { return !Peeking(); }), 7, kSlack);
    EXPECT_NEAR(At("Shield").LocalScale().x, 2, 0.01f);
    EXPECT_FALSE(Hub().input->isVibrating);

    // The glide counts as over 1 short of its end.
    EXPECT_NEAR(PlayUntil([] { return Rig().FollowsPlayer; }), 4.1f, kSlack);
    EXPECT_NEAR(PlayUntil(HasJumpButton), 1, kSlack);
    EXPECT_NEAR(PlayUntil(HasInput), 1, kSlack);
    EXPECT_TRUE(Plays(0));
    EXPECT_TRUE(Hub().BGFollow);
    EXPECT_FALSE(At("Room").IsActive());
    EXPECT_EQ(At<BossCamPreview>("Peek").saturAmount, 1) << "the level would stay pale";
    EXPECT_EQ(At<AlphaGroup>("Guide/move").alpha, 1);
}

TEST_F(Cutscene, TheOpeningIsOnlyForANewGame) {
    const struct {
        const char* scene;
        int checkpoint;
        std::vector<SaveIDInfo> reached;
    } starts[] = {
        {"Level1", 0, {{"Level1", 0}, {"Level2", 0}}}, {"Level1", 1, {}}, {"Level2", 0, {}}};
    // Each start breaks one condition: a later level has been reached, the checkpoint is not the
    // first, or the scene is not Level1.
    for (const auto& start : starts) {
        StorageLoadAndSave::SaveCheckPointData({0, "Level1", start.reached});
        StorageLoadAndSave::SetNextSaveID(start.scene, start.checkpoint);
        OpenWith("{use: story/opening, at: [2, 0]}", start.scene);
        // The full opening takes about 37 seconds before input (15.7 + 8.2 + 7 + 4.1 + 1 + 1), so
        // 2.5 shows that it was skipped.
        EXPECT_NEAR(PlayUntil(HasInput), 2.5f, kSlack);
        EXPECT_FALSE(At("Opening").Child("Film"));
        EXPECT_TRUE(HasJumpButton());
    }
}

TEST_F(Cutscene, HintsFadeInAndLeaveByZoneOrCountdown) {
    OpenWith(
        "{use: story/opening}, {use: story/hint, at: [10, 0]},"
        "{use: story/hint_end, at: [20, 0], with: {of: move}},"
        "{use: story/hint_end, at: [30, 0], with: {of: switch}}");
    const auto gone = [](const char* hint) { return [hint] { return !At(hint).IsActive(); }; };
    Step();
    At<GameGuide>("Guide").ActiveMoveAndJump();
    PutCat(10);
    Play(0.25f);
    EXPECT_NEAR(At<AlphaGroup>("Guide/jump").alpha, 0.5f, 0.1f);

    Play(5);
    PutCat(20);
    EXPECT_NEAR(PlayUntil(gone("Guide/move")), 0.6f, 0.1f);
    EXPECT_EQ(At<AlphaGroup>("Guide/switch").alpha, 1);
    // Nearly 6 seconds have passed since the first entry, so a countdown still running from then
    // would end in under 7.
    PutCat(10);
    EXPECT_NEAR(PlayUntil(gone("Guide/switch")), 12.6f, 0.1f) << "the countdown starts over";

    PutCat(15);
    PutCat(10);
    Play(1);
    // The zone at 30 ends the switch hint in the length of a fade, long before its countdown
    // would.
    PutCat(30);
    EXPECT_NEAR(PlayUntil(gone("Guide/switch")), 0.6f, 0.1f);
    At<GameGuide>("Guide").ActiveMoveAndJump();
    EXPECT_NEAR(PlayUntil(gone("Guide/jump")), 15.6f, 0.1f);
}

TEST_F(Cutscene, TheSecondViewRunsOnceAndWalksTheCatOut) {
    Preferences::SetInt(PreferenceKey::Vibration, 0);
    OpenWith("{use: story/second_view, at: [20, 0]}");
    PlayUntil(HasInput);
    PutCat(20);
    const auto music = AudioManager::Instance().GetMainBGMusic();
    EXPECT_TRUE(Plays(7));
    EXPECT_FALSE(music->loop);

    Play(2);
    // Neither walking in again nor a direct call may start the sequence twice; the same music
    // object still playing shows that.
    PutCat(17);
    PutCat(20);
    At<AfterCollectionCutSceneControl>("SecondView").ShowCutScene(2);
    Hub().NearestSavePoint();  // would strand the cat there without input
    EXPECT_EQ(AudioManager::Instance().GetMainBGMusic(), music);
    EXPECT_NEAR(PlayUntil(Peeking), 4.9f, kSlack);
    // The first shovelful shakes the furnace.
    const Object& furnace = At("Furnace");
    const Vec3 still = furnace.Position();
    float shaken = 0;
    // Keeps the largest shift over 120 frames, as a shake passes through the resting place and a
    // single look could miss it.
    for (int frame = 0; frame < 120; ++frame, Step()) {
        shaken = std::max(shaken, glm::distance(furnace.Position(), still));
    }
    EXPECT_GT(shaken, 0.01f);
    EXPECT_LT(shaken, 0.3f);
    EXPECT_NEAR(At<Sprite>("Black").color.a, 0.5f, 0.01f);
    EXPECT_EQ(Device::VibrationCount(), 0);

    PauseAWhile();
    // Past 20.1 the cat is moving without input: it was put at 20.
    EXPECT_NEAR(PlayUntil([] { return Cat().Position().x > 20.1f; }), 8, kSlack);
    Play(1.1f);
    EXPECT_EQ(StorageLoadAndSave::GetNextSceneName(), "Level2");
    EXPECT_FALSE(HasInput());
    EXPECT_GT(Cat().Position().x, 25);
}

TEST_F(Cutscene, TheThirdViewPlaysInsideTooAndGivesEverythingBack) {
    OpenWith("{use: story/third_view, at: [20, 0]}");
    PlayUntil(HasInput);
    // The inside world lies 500 below, so the camera's 23, -497 is 3 to the right of the zone at
    // 20 and 3 above that world's ground.
    Hub().ChangeWorldScript->SwitchWorld();
    Play(1.5f);
    PutCat(20);
    EXPECT_TRUE(Plays(4));
    EXPECT_NEAR(PlayUntil(Peeking), 4, kSlack);
    EXPECT_NEAR(glm::distance(Rig().Position(), Vec3(23, -497, -30)), 0, 0.01f);
    EXPECT_NEAR(At("Messengers/extra/spirit").Position().y, -500, 0.01f);

    // Turning vibration off in the pause must not leave the pulses running for good.
    Play(1);
    EXPECT_TRUE(Hub().input->isVibrating);
    Preferences::SetInt(PreferenceKey::Vibration, 0);
    PauseAWhile();
    EXPECT_NEAR(PlayUntil(HasInput), 9, kSlack);
    EXPECT_FALSE(Hub().input->isVibrating);
    EXPECT_TRUE(Rig().FollowsPlayer);
    EXPECT_TRUE(Plays(0));

    // A second visit finds no zone, so input stays with the player.
    PutCat(15);
    PutCat(20);
    Play(2);
    EXPECT_TRUE(HasInput());
    EXPECT_FALSE(At("ThirdView").Child("Zone"));
}

TEST_F(Cutscene, TheFinaleCarriesTheCatOutAndRestoresTheCamera) {
    LoadSceneNow("BossRoom");
    EXPECT_NEAR(PlayUntil([] { return Rig().Get<Camera>()->fieldOfView == 40; }), 0, kSlack);
    EXPECT_NEAR(PlayUntil([] { return Cat().Owner().IsActive(); }), 2.5f, kSlack);
    const Bloom& bloom = *Rig().Get<Bloom>();
    // Kept from before the flash, to tell afterwards that it came back.
    const float threshold = bloom.threshold;
    EXPECT_NEAR(PlayUntil([&] { return bloom.intensity > 0; }), 2.8f, kSlack);
    EXPECT_LT(glm::distance(Cat().Position(), At("lock").Position()), 1) << "it strikes the lock";

    PauseAWhile();
    EXPECT_NEAR(PlayUntil([] { return !At("Shield").IsActive(); }), 3.9f, kSlack);
    EXPECT_EQ(bloom.intensity, 0);
    EXPECT_FLOAT_EQ(bloom.threshold, threshold);

    // The way out leads through the inside world for about 4.5 seconds, and the two waits see it
    // entered and left.
    EXPECT_NEAR(PlayUntil([] { return !Hub().IsOutside; }), 9.8f, kSlack);
    EXPECT_NEAR(PlayUntil([] { return Hub().IsOutside; }), 4.5f, kSlack);
    EXPECT_NEAR(PlayUntil(HasInput), 5, kSlack);
    EXPECT_EQ(Cat().Owner().LocalScale(), Vec3(1));
    EXPECT_EQ(Cat().state, RoleState::Grounded);
    // The sequence began with a field of view of 40; 20.2 is what play goes on with.
    EXPECT_FLOAT_EQ(Rig().Get<Camera>()->fieldOfView, 20.2f);
    EXPECT_TRUE(Rig().FollowsPlayer);
    EXPECT_FALSE(Hub().input->isVibrating);
    EXPECT_TRUE(Plays(0));
    EXPECT_EQ(At<Renderer>("Chimney/current/steam").material->GetColor("_TintColor").a, 0);
}

}  // namespace
}  // namespace talvoro
