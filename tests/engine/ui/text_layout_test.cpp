/*
 * Lays out text with a bold font at size 20 and checks where lines break, when text shrinks, and
 * how broken UTF-8 is decoded. Lines turns a layout back into a string, so the expected breaks can
 * be written as plain text.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/font.h"
#include "engine/ui/utf8.h"
#include "support/stage.h"

namespace talvoro {
namespace {

using TextLayoutTest = Stage;

TextFormat Format(bool shrink) {
    return {.font = &Font::Get(FontWeight::Bold), .size = 20, .shrink = shrink};
}

// The text as it is set, less its spaces, with a bar between lines.
std::u32string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        // Y points up, so a pen lower than the one before it means a new line has begun.
        if (i > 0 && layout.glyphs[i].pen.y < layout.glyphs[i - 1].pen.y) lines += U'|';
        lines += layout.glyphs[i].code;
    }
    return lines;
}

TEST_F(TextLayoutTest, BreaksLinesByTheRulesOfEachScript) {
    const struct {
        const char* text;
        float width;
        std::u32string lines;
    } cases[] = {
        {"one two three", 100, U"onetwo|three"}, {"a\nb", 500, U"a|b"},
        {"Кот тебя ждёт", 110, U"Коттебя|ждёт"}, {"小猫在等你", 61, U"小猫在|等你"},
        {"ねこが。いる", 61, U"ねこ|が。い|る"},  // a full stop never starts a line
        {"Überspringen", 30, U"Überspringen"},
    };
    for (const auto& [text, width, lines] : cases) {
        EXPECT_TRUE(Lines(LayOutText(text, Format(false), {{}, {width, 0}})) == lines) << text;
    }
}

TEST_F(TextLayoutTest, ShrinksOnlyWhatDoesNotFit) {
    const Rect box{{-50, -15}, {50, 15}};
    EXPECT_EQ(LayOutText("Skip", Format(true), box).size, 20);
    for (const char* text : {"Geschwindigkeit", "Zurück zum letzten Kontrollpunkt"}) {
        const TextLayout layout = LayOutText(text, Format(true), box);
        // With both corners of the extent inside the box, the whole text is inside.
        EXPECT_TRUE(box.Contains(layout.extent.min) && box.Contains(layout.extent.max)) << text;
        EXPECT_GT(layout.size, 8) << text;
    }
}

TEST(Utf8Test, SurvivesBrokenBytes) {
    // The last two bytes begin a three-byte character that never ends, and each becomes a
    // replacement character of its own. In the next case the valid character after the bad byte is
    // kept.
    EXPECT_TRUE(DecodeUtf8("é猫\xE7\x8C") == U"é猫\uFFFD\uFFFD");
    EXPECT_TRUE(DecodeUtf8("\xFF!") == U"\uFFFD!");
}

}  // namespace
}  // namespace talvoro
