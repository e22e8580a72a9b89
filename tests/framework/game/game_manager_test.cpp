/*
 * Opens small levels written as inline scene text and drives the game hub through deaths, returns
 * to the save point, show time, pauses and the choice of content by difficulty. The tests let game
 * time run with Play, Step or PlayUntil, then compare the time taken, the state of hub and cat, or
 * what listeners heard. Ear writes the events it is told into one shared list, so that their order
 * across listeners can be checked. The next save point and the saved difficulty are kept outside
 * the scene and have to be set before the level opens.
 */
#include <gmock/gmock.h>

#include "cat/controller/jump_process.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "framework/game/change_world.h"
#include "framework/game/check_point.h"
#include "framework/save/data_store.h"
#include "support/level.h"

namespace talvoro {
namespace {

using ::testing::ElementsAre;

// In seconds: about three and a half frames at 60 a second, which leaves room for events that fall
// between frames.
constexpr float kSlack = 0.06f;
// One list entry without enclosing brackets, so that a test can append further entries after a
// comma. Its x of 5 is where the cat must stand after a spawn.
constexpr auto kStart = "{use: level/checkpoint, at: [5, 0]}";

class Ear : public Component, public GameManagerRoleListener, public GameManagerListener {
public:
    // Static, so that all ears share one record in the order of the calls. The exact lists
    // expected below hold only if it is empty when a test begins.
    static inline std::vector<std::string> heard;
    std::function<void()> onDeath;

    void PlayerDead() override {
        // Recorded before the callback, which may take this very listener off the list.
        Hear("dead");
        if (onDeath) onDeath();
    }
    void PlayerRespawn() override { Hear("respawn"); }
    void GameStart() override { Hear("start"); }

private:
    void Hear(const std::string& event) { heard.push_back(Owner().name + " " + event); }
};

class LevelHub : public Level {
protected:
    // Puts the same ear on both of the hub's lists; an ear on only one of them would miss part of
    // the cycle.
    static Ref<Ear> Listen(const std::string& name) {
        const Ref<Ear> ear = Object::Create(name)->Add<Ear>();
        Hub().AddRoleListener(ear);
        Hub().AddGameManagerListener(ear);
        return ear;
    }
    static float Blackness() { return At<Sprite>("/Camera/fade").color.a; }
    static int Deaths() { return StorageLoadAndSave::LoadDeathCountData().count; }
};

// What the level's parts can't do without stops the load, with the file that the part came from
// and the cause.
TEST_F(LevelHub, APartWithoutWhatItNeedsIsAMistakeInItsFile) {
    const std::string camera = "{use: level/camera}, ";
    const std::pair<std::string, std::string> cases[] = {
        {"{name: Hub, GameManager: {}, ChangeWorld: {}}",
         "test:1: /Hub: ChangeWorld needs the level's camera"},
        {camera + "{name: Hub, GameManager: {}, ChangeWorld: {}}",
         "test:1: /Hub: ChangeWorld needs the InputMgr on the level's hub"},
        {camera + "{name: Hub, GameManager: {}, InputMgr: {}, ChangeWorld: {}}",
         "test:1: /Hub: ChangeWorld needs the level's cat"},
        {"{name: Hub, GameManager: {}}, {name: Zone, cantChangeWorld: {}}",
         "test:1: /Zone: cantChangeWorld needs the world switch on the level's hub"},
        {"{name: Zone, CameraOffSetByTrigger: {}}",
         "test:1: /Zone: CameraOffSetByTrigger needs the level's camera"},
        {"{name: Zone, CameraOffsetChange: {}}",
         "test:1: /Zone: CameraOffsetChange needs the level's camera"},
        {"{name: Zone, CameraShake: {}}", "test:1: /Zone: CameraShake needs the level's camera"},
        {"{name: Zone, GameShowController: {}}",
         "test:1: /Zone: GameShowController needs the level's camera"},
        {"{name: Zone,\n children: [{use: camera/rock_shaker}]}",
         "content/templates/camera/rock_shaker.yaml:2: /Zone/rock_shaker: CameraShake needs the "
         "level's camera"},
    };
    for (const auto& [scene, cause] : cases) {
        EXPECT_THAT([&] { Load("[" + scene + "]"); },
                    ::testing::ThrowsMessage<ContentError>(::testing::StrEq(cause)));
    }
}

TEST_F(LevelHub, RunsTheDeathCycleOnTimeAndBehindTheFade) {
    Open(kStart);
    EXPECT_NEAR(PlayUntil(HasInput), 2.5f, kSlack);
    Play(0.5f);
    Listen("a");
    PutCat(40);
    // Leaves the outside world first, so that the IsOutside check after the respawn shows that
    // dying switches back.
    Hub().ChangeWorldScript->SwitchWorld();

    Hub().KillPlayer();
    // A second kill while dead must change nothing: the list holds one "a dead" and the stored
    // count is 1.
    Hub().KillPlayer();
    EXPECT_FALSE(Cat().Owner().IsActive());
    EXPECT_FALSE(HasInput());
    // The waits follow one another: about 0.9 s until the fade begins, DeadWaitTime more until the
    // respawn under full black, then 1 s until the input returns with the fade gone.
    EXPECT_NEAR(PlayUntil([] { return Blackness() > 0; }), 0.9f, kSlack);
    EXPECT_NEAR(PlayUntil([] { return !Hub().playerIsDead; }), Hub().DeadWaitTime, kSlack);
    EXPECT_EQ(Blackness(), 1);
    EXPECT_TRUE(Hub().IsOutside);
    EXPECT_NEAR(glm::distance(Cat().Position(), Vec3(5, 0.3f, 0)), 0, 0.1f);
    EXPECT_NEAR(PlayUntil(HasInput), 1, kSlack);
    EXPECT_EQ(Blackness(), 0);
    EXPECT_THAT(Ear::heard, ElementsAre("a dead", "a respawn", "a start"));
    EXPECT_EQ(Deaths(), 1);

    StorageLoadAndSave::isChallenge = true;
    Hub().KillPlayer();
    // A death in a challenge run is not added to the stored count, which stays at 1.
    EXPECT_EQ(Deaths(), 1);
}

TEST_F(LevelHub, ListenersMayChangeTheListWhileItIsTold) {
    Open(kStart);
    const Ref<Ear> first = Listen("first");
    const Ref<Ear> removed = Listen("removed");
    const Ref<Ear> destroyed = Listen("destroyed");
    // Listen has already added this ear to the role list, so this is a duplicate; it must still be
    // told once.
    Hub().AddRoleListener(Listen("twice"));
    // Runs in the middle of the hub's round of calls and removes the current listener and a later
    // one, destroys a third and adds a new one. The new one misses this death but hears the
    // respawn.
    first->onDeath = [=] {
        Hub().DeleteRoleListener(first);
        Hub().DeleteRoleListener(removed);
        destroyed->Owner().DestroyNow();
        Listen("late");
    };
    Hub().KillPlayer();
    PlayUntil([] { return !Hub().playerIsDead; });
    EXPECT_THAT(Ear::heard,
                ElementsAre("first dead", "twice dead", "twice respawn", "late respawn"));
}

TEST_F(LevelHub, ReturnsToTheSavePointOnceAndNeverWhileDead) {
    Open(kStart);
    Play(3);
    Listen("a");
    PutCat(40);
    Hub().NearestSavePoint();
    Step(5);
    // Comes while the first return is still under way and must be ignored, or the list would hold
    // a second "a respawn".
    Hub().NearestSavePoint();
    PlayUntil([] { return Cat().Owner().IsActive(); });
    EXPECT_NEAR(Cat().Position().x, 5, 0.01f);
    EXPECT_NEAR(PlayUntil(HasInput), 2.5f, kSlack);
    EXPECT_EQ(Deaths(), 0);

    Hub().KillPlayer();
    Hub().NearestSavePoint();
    Play(4);
    EXPECT_THAT(Ear::heard, ElementsAre("a respawn", "a start", "a dead", "a respawn", "a start"));
}

TEST_F(LevelHub, ShowTimeKeepsTheInputFromASpawnedCat) {
    Open(kStart);
    Hub().ShowTimeStart(false);
    // Longer than the 2.5 s after which a spawn otherwise hands over the input, so only the show
    // can be holding it back.
    Play(4);
    EXPECT_FALSE(HasInput());
    Hub().ShowTimeEnd(false);
    EXPECT_TRUE(HasInput());
}

TEST_F(LevelHub, PauseTogglesAndEndsWithItsScene) {
    Open(kStart);
    // A scale other than 1 shows that the second Pause restores the earlier speed and doesn't just
    // set 1.
    Hub().SetTimeScale(0.5f);
    Hub().Pause();
    EXPECT_EQ(Clock::Scale(), 0);
    Hub().Pause();
    EXPECT_EQ(Clock::Scale(), 0.5f);
    EXPECT_FALSE(Hub().Paused);

    Hub().Pause();
    Load("[{name: Menu}]");
    EXPECT_EQ(Clock::Scale(), 1);
    // A hub that is made on first use has no cat to wire or to kill.
    Hub().KillPlayer();
    Hub().ShowTimeStart(true);
    Step();
    EXPECT_FALSE(Hub().playerIsDead);
}

TEST_F(LevelHub, KeepsOnlyTheContentOfTheSavedDifficulty) {
    // A stored value that is neither 8 nor 9, here -77, keeps the easy content as 8 does.
    for (const auto& [saved, kept] : {std::pair{9, "normal"}, {8, "easy"}, {-77, "easy"}}) {
        DataStore::Write(SaveKey::GameDifficult, GameDifficultInfo{saved});
        Open(std::string(kStart) + ", {use: level/easy}, {use: level/normal}");
        Step();
        EXPECT_TRUE(FindObject(kept)) << saved;
        EXPECT_NE(bool(FindObject("easy")), bool(FindObject("normal"))) << saved;
    }
}

TEST_F(LevelHub, GivesTheDoubleJumpOfLevel1FromTheShrineOn) {
    for (const int checkpoint : {17, 18}) {
        StorageLoadAndSave::SetNextSaveID("Level1", checkpoint);
        Open("{use: level/checkpoint, repeat: 20, at: [=$i * 5, 0]}", "sceneNum: 9", "Level1");
        EXPECT_EQ(Cat().jumpProc->multijump, checkpoint == 18);
    }
}

TEST_F(LevelHub, TheCatStrollsOnlyOutOfABox) {
    // Opened only to be the level that the next one is entered from. The stroll is measured at 2.4
    // s, just before the input arrives at 2.5 s, so the cat can't have been moved by the player.
    Open(kStart, "sceneNum: 9, boxNum: 1");
    Open(kStart);
    Play(2.4f);
    EXPECT_GT(Cat().Position().x, 5.5f);
    Open(kStart);
    Play(2.4f);
    EXPECT_NEAR(Cat().Position().x, 5, 0.01f);
}

}  // namespace
}  // namespace talvoro
