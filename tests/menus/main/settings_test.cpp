/*
 * Works the settings and coat screens by keys, touch and drag, and checks what is heard, shown and
 * stored. A choice lasts once it is confirmed, while leaving a screen brings back what was there
 * before. Timing matters as well: some presses, drags and closings are placed in the middle of a
 * turn of the language roll or a cross-fade of coats.
 */
#include "engine/audio/mixer.h"
#include "engine/device/preferences.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "engine/ui/ui_image.h"
#include "framework/audio/volume_setting.h"
#include "framework/localization/localization.h"
#include "menus/main/language_toggle_group.h"
#include "menus/main/menu_stage.h"

namespace talvoro {
namespace {

using enum Control;

class Settings : public MenuStage {
protected:
    void Open(const char* item) {
        OpenMenu();
        Choose({"Menu/Sheet/items/Settings", item});
    }
    void Hold(Control control, float seconds) {
        Input::Feed(control, true);
        Play(seconds);
        Input::Feed(control, false);
        Step();
    }
    // Rows are 48 canvas units high, turned into pixels here; the wait at the end lets the roll
    // settle.
    void DragRoll(float rows) {
        constexpr float kRowHeight = 48;
        const Vec2 from = MiddleOf("LanguageMenu/items");
        const Vec2 to = from + Vec2{0, rows * kRowHeight * Canvas::PixelsPerUnit()};
        Touch(from);
        Touch((from + to) / 2.f);
        Touch(to);
        Lift(to);
        Play(0.2f);
    }
    static int Language() { return At<LanguageToggleGroup>("LanguageMenu/items").currentLanguage; }
    static float Scroll() { return Material::Named("languageRoll")->GetFloat("_ScrollY"); }
};

TEST_F(Settings, TheVolumeIsHeardAtOnceAndKeptOnlyByConfirm) {
    VolumeSetting::SetVolumeAndSave(0.5f);
    Open("SettingsMenu/items/Volume");
    // The volume moves by 1 a second: 0.4 seconds take it from 0.5 to 0.9. The wait after it shows
    // that it stops with the key.
    Hold(Up, 0.4f);
    Play(0.3f);
    EXPECT_NEAR(Mixer::MasterVolume(), 0.9f, 0.02f);
    Input::Feed(Down, true);  // still held as the screen closes
    Keys({Menu});
    Input::Feed(Down, false);
    EXPECT_EQ(Mixer::MasterVolume(), 0.5f);

    Choose({"SettingsMenu/items/Volume"});
    EXPECT_EQ(Mixer::MasterVolume(), 0.5f);
    Hold(Down, 1);
    Keys({Confirm});
    EXPECT_EQ(VolumeSetting::GetVolume(), 0);
}

TEST_F(Settings, VibrationForgetsAChoiceThatWasNotConfirmed) {
    Open("SettingsMenu/items/Vibration");
    Keys({Right, Back, Confirm});
    EXPECT_EQ(At<UiImage>("VibrationMenu/Shake").picture->name, "menu/bits/chosen");
    Keys({Confirm});
    EXPECT_TRUE(IsVibrationOn());
    Choose({"SettingsMenu/items/Vibration", "VibrationMenu/Still", "VibrationMenu/Confirm"});
    EXPECT_FALSE(IsVibrationOn());
}

TEST_F(Settings, TheLanguageRollWrapsAndSnapsToWholeRows) {
    Device::OverrideSystemLanguage(Language::Japanese);
    Open("SettingsMenu/items/Language");
    EXPECT_NEAR(Scroll(), 0.18f, 1e-4f);

    DragRoll(0.4f);
    EXPECT_EQ(Language(), 4);
    // The 0.4 of a row above fell back to language 4; -3.6 rounds to -4 rows, and 4 - 4 = 0 wraps
    // to 10, the last.
    DragRoll(-3.6f);
    EXPECT_EQ(Language(), 10);
    EXPECT_NEAR(Scroll(), 0.58f, 1e-4f);

    Press(Down);
    Keys({Down});  // dropped: the roll is still turning
    EXPECT_EQ(Language(), 1);
    Press(Down);
    DragRoll(1);  // taken up in mid-turn
    // How far the turn had come decides the language, so the check is that the scroll fits
    // whichever it is: 0.58 less 0.1 a language, as 0.18 for 4.
    EXPECT_NEAR(Scroll(), 0.58f - 0.1f * static_cast<float>(Language()), 1e-4f);

    const int chosen = Language();
    // Gives the number of the language in use, not a total, and stays 0 until Confirm.
    EXPECT_EQ(Localization::Instance().GetLanguageCount(), 0);
    Keys({Confirm});
    EXPECT_EQ(Localization::Instance().GetLanguageCount(), chosen);
}

class Skins : public MenuStage {
protected:
    void OpenWith(int collected) {
        StorageLoadAndSave::SaveCollectionData(
            {.alreadyCollectedElementNum = collected, .sceneCollectionData = {Chapter(collected)}});
        OpenMenu();
        Choose({"Menu/Sheet/items/Other", "OtherMenu/items/Coats"});
    }
    static SceneItemInfo Chapter(int embers) {
        SceneItemInfo chapter{1, 0, 0, "Level1"};
        for (int i = 1; i <= embers; ++i)
            chapter.collectionData.push_back({std::to_string(100 + i), 1});
        return chapter;
    }
    static bool Wears(const std::string& skin) {
        return Material::Named("cat")->GetTexture("_FrontTex") ==
               Picture::Find("cat/sheet@" + skin)->GetTexture();
    }
};

TEST_F(Skins, AreEarnedByTensAndNeverLost) {
    DataStore::Write(SaveKey::CatSkinIndex, CatSkinIndex{10});
    // One coat comes free and one more with each ten collected: 37 open four. The stored index 10
    // is past the last coat, so the first is worn.
    OpenWith(37);
    EXPECT_EQ(Items(), "*ooo------");
    EXPECT_TRUE(Wears("ginger"));

    DataStore::Write(SaveKey::GameCompleted, GameCompleted{true});
    // Nothing is collected now, yet the four stay open by the stored unlock index; completing the
    // game adds the tenth.
    OpenWith(0);
    EXPECT_EQ(Items(), "*ooo-----o");
    EXPECT_EQ(DataStore::ReadOrNew<SkinUnlockInfo>(SaveKey::CatSkinIndexUnlocked).index, 4);

    OpenWith(99);
    for (const char* skin :
         {"soot", "tabby", "calico", "moss", "dapple", "frost", "blossom", "midnight", "lantern"}) {
        Press(Right);
        Play(1.1f);
        Keys({Confirm, Confirm});
        EXPECT_TRUE(Wears(skin)) << skin;
        EXPECT_EQ(At<UiImage>("Skins/front").picture->name, std::string("cat/portrait@") + skin);
    }
}

TEST_F(Skins, ClosingDuringACrossFadeKeepsTheOldOneAndTheScreenAwake) {
    OpenWith(37);
    // The first Left wraps from coat 1 to coat 4, the last open one; the second comes during the
    // cross-fade and is dropped.
    Keys({Left, Left});
    EXPECT_EQ(Items(), "ooo*------");
    Choose({"Skins/Back", "OtherMenu/items/Coats"});
    EXPECT_EQ(Items(), "*ooo------");
    Choose({"Skins/items/tabby", "Skins/Confirm"});

    // Objects and unused assets go, so the coat must outlast the menu that put it on.
    DestroyEverything();
    DropUnusedAssets();
    LoadSceneNow("Level1");
    Step(2);
    EXPECT_TRUE(Wears("tabby"));
}

}  // namespace
}  // namespace talvoro
