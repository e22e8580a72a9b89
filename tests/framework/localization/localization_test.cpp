/*
 * Shows labels, a banner and tips in different languages and checks where the words come from: the
 * system's language, a stored choice or a JSON table. LoadWords sets the system language and
 * builds a scene with the localization service; the tests then read the texts off the screen
 * objects. A choice made through SaveLanguageChange outlives the scene and is applied again by
 * InitLanguageByLogin. The last two tests feed both kinds of table with damaged files and pin down
 * how each one fails.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/content.h"
#include "engine/device/files.h"
#include "engine/render/picture.h"
#include "engine/ui/ui_text.h"
#include "framework/localization/captions.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_text.h"
#include "framework/localization/localized_sprites.h"
#include "support/stage.h"

namespace talvoro {
namespace {

class LocalizationTest : public Stage {
protected:
    void LoadWords(Language system) {
        // Set before the scene loads, because the service picks its language from it when no
        // choice has been made.
        Device::OverrideSystemLanguage(system);
        Load(R"(
- {use: ui/label, name: Label, with: {key: Back}}
- {use: ui/label, name: Unknown, with: {key: NoSuchKey, text: kept}}
- {name: Banner, CustomImage: {picture: LocalizationSprite/paused@frFR_Phone}}
- use: ui/tip
- use: ui/localization
)");
        Step();
    }

    static std::string Shown(const std::string& reference) { return At<UiText>(reference).text; }
    static std::string Banner() { return At<CustomImage>("Banner").picture->name; }
};

TEST_F(LocalizationTest, FollowsTheSystemAndFallsBackOnEnglish) {
    LoadWords(Language::Russian);
    EXPECT_EQ(Shown("Label"), "Назад");
    // A key that the table lacks leaves the label's own text in place.
    EXPECT_EQ(Shown("Unknown"), "kept");
    EXPECT_EQ(Banner(), "LocalizationSprite/paused@ruRU_Phone");
    EXPECT_TRUE(Shown("Tip").starts_with("совет: "));

    LoadWords(Language::Other);
    EXPECT_EQ(Shown("Label"), "Back");
    EXPECT_EQ(Banner(), "LocalizationSprite/paused@enUS_Phone");
    EXPECT_TRUE(Shown("Tip").starts_with("Tips: "));
}

TEST_F(LocalizationTest, AChoiceShowsAtOnceAndIsStoredForTheNextLogin) {
    Localization& service = Localization::Instance();
    LoadWords(Language::French);
    service.SaveLanguageChange(5);
    // 0 is no language and must not disturb the choice of 5, which is German.
    service.SaveLanguageChange(0);
    EXPECT_EQ(Shown("Label"), "Zurück");

    service.info = {};  // as after a restart
    LoadWords(Language::French);
    // The stored choice waits for the login; until then the system's French is shown.
    EXPECT_EQ(Shown("Label"), "Retour");
    service.InitLanguageByLogin();
    EXPECT_EQ(Shown("Label"), "Zurück");

    service.SaveLanguageChange(11);
    EXPECT_EQ(Shown("Label"), "Back");
    service.InitLanguageByLogin();
    EXPECT_EQ(Shown("Label"), "Back") << "an unknown index is English, not the system's";
}

TEST_F(LocalizationTest, EveryLanguageHasItsOwnTipsAndNoneIsEmpty) {
    std::set<std::string> firstTips;
    // Indexes begin at 1. The system stays English throughout, so if the choice were ignored, all
    // first tips would be the same and the set would end up with one entry.
    for (int index = 1; index <= Localization::kLanguageCount; ++index) {
        Localization::Instance().SaveLanguageChange(index);
        LoadWords(Language::English);
        const std::vector<std::string>& tips = At<LocalizationTips>("Tip").sentences;
        ASSERT_FALSE(tips.empty()) << index;
        EXPECT_EQ(std::ranges::count(tips, ""), 0) << index;
        firstTips.insert(tips.front());
    }
    EXPECT_EQ(firstTips.size(), Localization::kLanguageCount);
}

TEST_F(LocalizationTest, TheJsonTableSwitchesAndSurvivesBadFiles) {
    Device::OverrideSystemLanguage(Language::German);
    Load("[{LocalizationManager: {}}, {name: Label, UiText: {}, LocalizedText: {key: Back}}]");
    Step();
    LocalizationManager& manager = *LocalizationManager::instance;
    // Unlike the service above, this table doesn't follow the German system; it starts in English
    // and changes only when told to.
    EXPECT_EQ(Shown("Label"), "Back");
    manager.ChangeLanguage();
    EXPECT_EQ(Shown("Label"), "返回");

    content::AddRoot(saveFolder, "scratch");
    // The first of two equal keys wins. A file that is cut off and a value that is no string both
    // end in the fallback text, without an exception.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"items": [{"key": "k", "value": "first"}, {"key": "k", "value": "second"}]})",
         "first"},
        {R"({"items": [{"key": "k", "val)", "Localized text not found"},
        {R"({"items": [{"key": "k", "value": 3}]})", "Localized text not found"},
    };
    for (const auto& [json, value] : cases) {
        Files::WriteWhole(saveFolder + "/streaming/table.json", json);
        manager.LoadLocalizedText("table.json");
        EXPECT_EQ(manager.GetLocalizedValue("k"), value) << json;
    }
    manager.LoadLocalizedText("missing.json");
    EXPECT_TRUE(Logged("Cannot find file!"));
}

TEST_F(LocalizationTest, ATextTableReadsAsWrittenAndADamagedOneNamesItsFile) {
    content::AddRoot(saveFolder, "scratch");
    const auto write = [&](const char* json) {
        Files::WriteWhole(saveFolder + "/text/Tables/XX.json", json);
    };
    // In a raw string the escapes reach the file as written, so the JSON reader has to decode
    // them. In the comparison below the compiler decodes them.
    write(R"({"language": "de-AT", "dataList": [{"name": "Back", "value": "Zur\u00fcck \"\n"},
                                               {"name": "Empty", "value": ""}]})");
    const Asset<LocalizationConfig> table = LocalizationConfig::Load("XX");
    ASSERT_TRUE(table);
    // The region in "de-AT" is dropped: only the language counts.
    EXPECT_EQ(table->language, Language::German);
    ASSERT_EQ(table->dataList.size(), 2u);
    EXPECT_EQ(table->dataList[0].value, "Zur\u00fcck \"\n");
    EXPECT_EQ(table->dataList[1].value, "");

    // Cut off, a number for a value, no language, and an empty file. Each overwrites the same
    // table, so the next Load has to read the file again although `table` still holds the good
    // one.
    for (const char* damaged : {R"({"language": "de", "dataList": [{"name": "Back", "val)",
                                R"({"language": "de", "dataList": [{"name": "Back", "value": 3}]})",
                                R"({"dataList": []})", ""}) {
        write(damaged);
        EXPECT_THAT([] { LocalizationConfig::Load("XX"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("text/Tables/XX.json")))
            << damaged;
    }
    // A table that doesn't exist is no error: the result is empty, where a damaged one throws.
    EXPECT_FALSE(LocalizationConfig::Load("NoSuchTable"));
}

}  // namespace
}  // namespace talvoro
