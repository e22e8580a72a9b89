/*
 * Checks how the device layer reads language codes, fits the picture into a window and keeps
 * preferences. The preference tests write a file, move the data directory so that the store has to
 * read it afresh, and then ask for values. Writes may still be under way after a Set call, so the
 * tests wait with Files::FinishWrites before they look at the disk.
 */
#include "engine/device/device.h"

#include <filesystem>

#include "engine/device/display.h"
#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "support/closed_files.h"
#include "support/stage.h"

namespace talvoro {
namespace {

TEST(Device, ReadsLanguageCodesAndLocales) {
    // Chinese without a script or region counts as simplified. "est" begins with the letters of
    // another code, "es", so a code has to match as a whole.
    const std::pair<const char*, Language> cases[] = {
        {"de_AT.UTF-8", Language::German},
        {"pt-BR", Language::Portuguese},
        {"zh", Language::ChineseSimplified},
        {"zh-Hans-HK", Language::ChineseSimplified},
        {"zh-Hant", Language::ChineseTraditional},
        {"zh_TW.UTF-8", Language::ChineseTraditional},
        {"nl", Language::Other},
        {"est", Language::Other},
        {"", Language::Other},
    };
    for (const auto& [code, language] : cases) {
        EXPECT_EQ(LanguageFromCode(code), language) << code;
    }
}

TEST(Display, ThePictureKeepsItsShapeInAnyWindow) {
    Display::SetResolution({960, 540});
    EXPECT_EQ(Display::PictureArea({1920, 1080}).Size(), Vec2(1920, 1080));
    // A 16:9 picture 1920 wide is 1080 high, which leaves 120 rows, 60 of them above it.
    EXPECT_EQ(Display::PictureArea({1920, 1200}).min, Vec2(0, 60));
    EXPECT_EQ(Display::PictureArea({2560, 1080}).max, Vec2(2240, 1080));
}

class PreferencesTest : public Stage {
protected:
    // Reads the file as a new run would: from a folder that the store hasn't seen.
    void RestartWith(const std::string& text) {
        // Each call goes one folder deeper, again/again and so on, so no two restarts share a
        // path.
        Files::SetDataDirectory(Files::DataDirectory() / "again");
        Files::WriteWhole(Files::DataDirectory() / "preferences", text);
    }
};

TEST_F(PreferencesTest, SurviveARestartAndReadAsDefaultsWhenDamaged) {
    Preferences::SetInt("Lives", 9);
    Preferences::SetFloat("Loudness", 0.35f);
    Files::FinishWrites();
    const std::string sound = Files::Read(Files::DataDirectory() / "preferences").value();
    RestartWith(sound);
    EXPECT_EQ(Preferences::GetInt("Lives"), 9);
    EXPECT_EQ(Preferences::GetFloat("Loudness"), 0.35f);

    // A last line without its newline counts as cut short, even where its number could be read.
    // 1e99 is beyond a float's range.
    for (const std::string damaged :
         {"", "Loudness=0.3", "Loudness=nan\n", "Loudness=1e99\n", "\xff\x01\n"}) {
        RestartWith(damaged);
        EXPECT_EQ(Preferences::GetFloat("Loudness", 1), 1) << damaged;
    }
}

TEST_F(PreferencesTest, AHugeFileIsNotReadAndOneThatCantBeReadIsNotWrittenOver) {
    RestartWith("Loudness=0.5\n");
    // Asked for anew each time, since RestartWith moves the data directory.
    const auto file = [] { return Files::DataDirectory() / "preferences"; };
    std::filesystem::resize_file(file(), 100ull << 30);  // sparse: costs the disk nothing
    EXPECT_EQ(Preferences::GetFloat("Loudness", 1), 1);

    RestartWith("Loudness=0.5\n");
    std::filesystem::permissions(file(), std::filesystem::perms::none);
    // Opens the folders above, so that the file's own mode is what keeps the reader out. The data
    // directory has to lie below the temporary one, or the walk would never end: the root's parent
    // is the root.
    for (std::filesystem::path folder = file().parent_path();
         folder != std::filesystem::temp_directory_path(); folder = folder.parent_path()) {
        std::filesystem::permissions(folder, std::filesystem::perms::all);
    }
    const auto faults = WithoutReadingWhatIsClosed([] {
        Preferences::SetFloat("Loudness", 0.25f);
        Files::FinishWrites();
        return Preferences::GetFloat("Loudness", 1) == 0.25f ? 0 : 1;
    });
    if (!faults) GTEST_SKIP() << "no child process that can't read a file of mode 000";
    EXPECT_EQ(*faults, 0) << "the setting wasn't kept for the session";
    EXPECT_EQ(ReadClosed(file()), "Loudness=0.5\n");
}

}  // namespace
}  // namespace talvoro
