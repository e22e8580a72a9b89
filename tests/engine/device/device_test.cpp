#include "engine/device/device.h"

#include "engine/device/display.h"
#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "support/stage.h"

namespace talvoro {
namespace {

TEST(Device, ReadsLanguageCodesAndLocales) {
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
    EXPECT_EQ(Display::PictureArea({1920, 1200}).min, Vec2(0, 60));
    EXPECT_EQ(Display::PictureArea({2560, 1080}).max, Vec2(2240, 1080));
}

class PreferencesTest : public Stage {
protected:
    // Reads the file as a new run would: from a folder that the store hasn't seen.
    void RestartWith(const std::string& text) {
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

    for (const std::string damaged :
         {"", "Loudness=0.3", "Loudness=nan\n", "Loudness=1e99\n", "\xff\x01\n"}) {
        RestartWith(damaged);
        EXPECT_EQ(Preferences::GetFloat("Loudness", 1), 1) << damaged;
    }
}

}  // namespace
}  // namespace talvoro
