/*
 * Covers the media around the story: timed subtitles, the comic gallery, comics opened from a
 * level, and spoken lines above a character. A comic is a scene loaded on top of its host, with a
 * curtain that hides the host and brings it back, so many checks ask who is running or has input
 * at a given moment. Closing and skipping are tried twice, since a repeated call must not start
 * the way out again. Saves and content files are written before the scene that reads them is
 * loaded.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/content.h"
#include "engine/motion/timeline.h"
#include "engine/scene/schema.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/save/data_store.h"
#include "framework/ui/custom_toggle.h"
#include "framework/ui/ui_input_manager.h"
#include "story/media/add_scene_toggle_group.h"
#include "story/media/comic_toggle_group.h"
#include "story/media/dialogues_show_control.h"
#include "story/media/video_subtitles.h"
#include "story/media/video_toggle_group.h"
#include "support/level.h"
#include "support/ui_stage.h"

namespace talvoro {
namespace {

using Subtitles = Stage;

TEST_F(Subtitles, KeepTheirTimesWhateverTheLineEndsAndSkipLinesWithNone) {
    std::filesystem::create_directories(saveFolder + "/text/Subtitles");
    // A usable line is words$seconds, with an optional third field. One line here has no time and
    // another has letters for it; both must be passed over without using up display time. The last
    // line has no line end at all.
    std::ofstream(saveFolder + "/text/Subtitles/Test_EN.txt")
        << "A$2\r\nno time\r\nletters$abc\r\nB$1.5$aside\r\nlast$0.5";
    content::AddRoot(saveFolder, "test");
    // The scene names just Test_; the player adds the language part and so reads Test_EN.txt.
    Load("[{use: ui/localization}, {use: films/subtitles, with: {file: Test_}}]");
    auto& player = At<VideoSubtitles>("Subtitles");
    // A reference to the live text, so the waits below see each change as it happens.
    const std::string& shown = At<UiText>("Subtitles/words").text;

    player.Display();
    EXPECT_EQ(shown, "A");
    EXPECT_NEAR(PlayUntil([&] { return shown != "A"; }), 2, 0.02);
    EXPECT_EQ(shown, "B");
    EXPECT_NEAR(PlayUntil([&] { return shown != "B"; }), 1.5, 0.02);
    // The last line is timed at 0.5 s but is still there after 2 s: its time running out does not
    // clear it.
    Play(2);
    EXPECT_EQ(shown, "last");

    player.Display();
    // Stopping right after the start must also cancel the lines still to come; 3 s would be enough
    // for A to give way to B.
    player.StopDisplay();
    Play(3);
    EXPECT_EQ(shown, "");
}

class Gallery : public UiStage {
protected:
    // Changes one number in the stored record and keeps the rest, so comics opened by earlier
    // calls stay open. The gallery it returns belongs to the scene just loaded and is replaced by
    // the next call.
    ComicToggleGroup& OpenWith(int embers) {
        CollectionConfig record = StorageLoadAndSave::LoadCollectionData();
        record.alreadyCollectedElementNum = embers;
        StorageLoadAndSave::SaveCollectionData(record);
        Load(
            "[{use: ui/localization}, {name: GameManager, GameManager: {}}, "
            "{use: menus/comics, active: true}]");
        Step(2);
        return At<ComicToggleGroup>("Comics/items");
    }
};

TEST_F(Gallery, EmbersOpenComicsAndNothingClosesThemAgain) {
    // One comic is open from the start and another for every 30 embers: 59 gives 1 + 1 = 2 and 60
    // gives 1 + 2 = 3. The order of the rows matters, as the final 0 must still find the three
    // opened by the row before it.
    for (const auto& [embers, open] : {std::pair{29, 1}, {30, 2}, {59, 2}, {60, 3}, {0, 3}}) {
        const ComicToggleGroup& gallery = OpenWith(embers);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(gallery.list[i]->interactable, i < open) << embers;
            EXPECT_EQ(gallery.list[i]->Owner().Child("Background")->IsActive(), i < open);
        }
    }
}

TEST_F(Gallery, TouchingAComicPreviewsItAndOnlyTheButtonOpensIt) {
    const ComicToggleGroup& gallery = OpenWith(60);
    Press(Control::Right);
    EXPECT_EQ(gallery.bg->picture, gallery.bgs[1]);
    Tap("Comics/items/Embers");
    Play(1);
    EXPECT_EQ(gallery.bg->picture, gallery.bgs[2]);
    // A whole second has passed since the tap, so the touch has changed the preview and loaded
    // nothing.
    EXPECT_FALSE(FindScene("ComicEmbers"));

    Tap("Comics/Read");
    PlayUntil([] { return FindScene("ComicEmbers") != nullptr; }, 1);
    EXPECT_FALSE(gallery.IsRunning());
    EXPECT_NEAR(PlayUntil([&] { return gallery.IsRunning(); }), 28.5, 0.1);
}

TEST_F(Gallery, AComicOrItsCurtainClosedTwiceClosesOnce) {
    const ComicToggleGroup& gallery = OpenWith(0);
    Tap("Comics/Read");
    PlayUntil([&] { return !gallery.IsRunning(); }, 2);
    Play(1);
    const Ref<VideoToggleGroup> comic = FindFirst<VideoToggleGroup>();
    comic->Close();
    // Input is switched back on by hand between the two calls. A second close that did its work
    // again would show by switching it off.
    UIInputManager::Instance().canInput = true;
    comic->Close();
    EXPECT_TRUE(UIInputManager::Instance().canInput);

    AddSceneToggleGroup& curtain = *gallery.addScene;
    // Waits until the curtain is more than half clear. Closing it now must go on from there, and a
    // jump back to full black would fail the check that follows.
    PlayUntil([&] { return curtain.black->color.a < 0.5f; }, 2);
    curtain.Close();
    EXPECT_LT(curtain.black->color.a, 0.5f);
    PlayUntil([&] { return !curtain.Owner().IsActive(); }, 0.3f);
    EXPECT_TRUE(gallery.IsRunning());
}

using Curtain = Stage;

TEST_F(Curtain, HidesTheHostOnlyOnceTheComicIsThere) {
    Load(
        "[{use: ui/localization}, {name: Host}, "
        "{name: Curtain, AddSceneToggleGroup: {comic: ComicMaker}}]");
    const Object& host = At("Host");
    At<AddSceneToggleGroup>("Curtain").ChangeActiveScene();
    // The curtain has had a second to act, but the comic's scene has not been loaded, so the host
    // must still be there. Hiding it earlier would leave nothing to show.
    Play(1);
    EXPECT_TRUE(host.IsActive());
    LoadScene("ComicMaker", LoadMode::OnTop);
    PlayUntil([&] { return !host.IsActive(); }, 0.2f);
    EXPECT_TRUE(FindFirst<VideoToggleGroup>()->IsRunning());
}

class ComicInALevel : public Level {
protected:
    void StandAt(const std::string& comic) {
        Open(
            "{use: level/checkpoint}, {use: story/comic_stand, at: [10, 0], set: {world: outside},"
            " with: {comic: " +
            comic + "}}");
        PlayUntil(HasInput);
        PutCat(10);
    }
    // Presses for one frame and releases for one, so hardly any time passes and the checks that
    // follow see the immediate effect.
    void Interact() {
        Input::Feed(Control::Interact, true);
        Step();
        Input::Feed(Control::Interact, false);
        Step();
    }
};

// An endless counter that adds one tick per 0.1 s for as long as its runner lets it go on. The int
// it points to must outlive the coroutine.
Sequence Count(int* ticks) {
    while (true) {
        co_await Seconds(0.1f);
        ++*ticks;
    }
}

TEST_F(ComicInALevel, TheLevelWaitsBehindItAndASecondSkipChangesNothing) {
    StandAt("ComicMaker");
    int ticks = 0;
    // The counter runs on the Hub, so it stands still exactly when the level behind the comic
    // does.
    Hub().Run(Count(&ticks));
    Interact();
    EXPECT_FALSE(HasInput());
    PlayUntil([] { return FindScene("ComicMaker") != nullptr; }, 1);
    const int ticksWhenHidden = ticks;
    Play(2);

    const Ref<VideoToggleGroup> panel = FindFirst<VideoToggleGroup>();
    panel->Execute(Operating::esc);
    Play(0.5f);
    panel->Execute(Operating::keyTouchSkip);
    // 2.5 s have gone by since the comic appeared, which would be some 25 ticks if the level were
    // still running.
    EXPECT_EQ(ticks, ticksWhenHidden);
    // The way out takes 1.5 s from the first skip, and 0.5 s of it is already over. If the second
    // skip restarted it, 1.5 s would be left and not 1.
    EXPECT_NEAR(PlayUntil(HasInput), 1, 0.08);
    EXPECT_FALSE(FindScene("ComicMaker"));
    EXPECT_GT(ticks, ticksWhenHidden);
    // One entry is the level's own, so the comic has taken its entry off the stack again.
    EXPECT_EQ(UIInputManager::Instance().GetInputStackCount(), 1);
    EXPECT_TRUE(UIInputManager::Instance().canInput);
}

TEST_F(ComicInALevel, AMissingOneGivesControlBack) {
    StandAt("NoSuchComic");
    Interact();
    EXPECT_FALSE(HasInput());
    // With no scene to wait for, the stand has to give up by itself, and soon, or the cat would
    // stay without input.
    PlayUntil(HasInput, 1.2f);
    EXPECT_TRUE(Logged("NoSuchComic"));
    EXPECT_EQ(UIInputManager::Instance().GetInputStackCount(), 1);
}

TEST_F(ComicInALevel, StaysShutInAPause) {
    StandAt("ComicMaker");
    Hub().Pause();
    // The key is pressed and released inside the pause, and must not be remembered and acted on
    // after it.
    Interact();
    Hub().Resume();
    Play(1);
    EXPECT_FALSE(FindScene("ComicMaker"));
    EXPECT_TRUE(HasInput());
}

// Keeps every end report in order, so that a missing, extra or early one shows up in the final
// comparison.
struct Audience : Component, DialoguesEndListener {
    std::vector<std::pair<bool, int>> heard;
    void DialoguesEnd(bool finish, int curIndex) override { heard.emplace_back(finish, curIndex); }
};

using Dialogues = Stage;

TEST_F(Dialogues, RunLineByLineOrToTheEndAboveTheSpeaker) {
    Load(
        "[{name: Eye, at: [0, 4, -40], Camera: {}}, {name: Speaker, "
        "DialoguesShowControl: {curCamera: Eye, target: .}}]");
    auto& control = At<DialoguesShowControl>("Speaker");
    const Ref<Audience> audience = At("Speaker").Add<Audience>();
    // Each entry gives a delay, a time on screen and the words. The backslash and n are two
    // characters here and must come out as a real line break.
    control.SetDialoguesContent({{0.5f, 1, "one\\ntwo"}, {0, 1, "b"}, {0, 1, "c"}}, audience);

    control.DialoguesHandle(true);
    Play(1);
    ASSERT_EQ(Gui::Labels().size(), 5u);  // four of outline, then the words
    const Gui::ShownLabel words = Gui::Labels().back();
    const Vec2 size = Gui::Measure(words.text, words.style);
    EXPECT_EQ(words.text, "one\ntwo");
    // The label is placed by its top left corner, so half the width and the full height are added
    // to find the bottom centre, the point that is fixed above the speaker.
    EXPECT_NEAR(words.topLeft.x + size.x / 2, 480, 0.5);
    EXPECT_NEAR(words.topLeft.y + size.y, 270, 0.5);

    Play(3);
    // False runs all the lines that are left: b and c take 1 s each, so 2.2 s covers both.
    control.DialoguesHandle(false);
    Play(2.2f);
    EXPECT_TRUE(Gui::Labels().empty());
    control.ShowAWord("!", 0, 1);
    Play(0.5f);
    EXPECT_EQ(Gui::Labels().at(4).text, "!");
    Play(1);
    // The single line reports (false, 1), the run to the end (true, 3), and the extra word reports
    // (true, 3) again because the index already stands at the end.
    EXPECT_EQ(audience->heard,
              (std::vector<std::pair<bool, int>>{{false, 1}, {true, 3}, {true, 3}}));
}

}  // namespace

}  // namespace talvoro
