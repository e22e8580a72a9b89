/*
 * Loads a subtitle file for the current language and shows its captions one after another, each
 * for its own time. Display picks the language suffix and starts the named sequence, which parses
 * the text and walks through the lines. StopDisplay ends that sequence by the same name and clears
 * the caption.
 */
#include "story/media/video_subtitles.h"

#include "engine/core/words.h"
#include "engine/device/parse_number.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui_text.h"
#include "framework/localization/localization_text.h"

namespace talvoro {
namespace {

constexpr std::string_view kSequenceName = "DisplaySubtitles";

}  // namespace

// Cuts each line at the dollar sign: "Hello$2.5" gives the caption "Hello" and 2.5 seconds. A line
// whose time is absent or unreadable keeps its caption without one.
std::vector<SubtitleLine> ParseSubtitles(std::string_view text) {
    std::string clean(text);
    std::erase(clean, '\r');
    std::vector<SubtitleLine> lines;
    for (const std::string& line : SplitLines(clean)) {
        std::string_view rest = line;
        SubtitleLine& parsed = lines.emplace_back();
        parsed.caption = TakeUntil(rest, "$");
        parsed.seconds = ParseNumber<float>(Trimmed(TakeUntil(rest, "$")));
    }
    return lines;
}

void VideoSubtitles::Describe(Schema<VideoSubtitles>& schema) {
    schema.Field("textContent", &VideoSubtitles::textContent).Required();
    schema.Field("fileName", &VideoSubtitles::fileName);
    schema.Field("index", &VideoSubtitles::index);
    schema.Field("fileExt", &VideoSubtitles::fileExt);
    schema.Action("Display", &VideoSubtitles::Display);
    schema.Action("StopDisplay", &VideoSubtitles::StopDisplay);
}

void VideoSubtitles::Display() {
    // Looked up anew at each start, so a change of language applies from the next Display.
    localizationText = LocalizationText::Find();
    fileExt = localizationText ? localizationText->FileSuffix() : "";
    Run(DisplaySubtitles(), kSequenceName);
}

void VideoSubtitles::StopDisplay() {
    StopSequence(kSequenceName);
    textContent->text.clear();
}

Sequence VideoSubtitles::DisplaySubtitles() {
    // The parts are joined as they are: "Opening_", "1" and "CH" name Subtitles/Opening_1CH. If
    // nothing loads, the caption on screen is left untouched.
    subtitles = LoadTextResource("Subtitles/" + fileName + index + fileExt);
    if (!subtitles) co_return;
    std::erase(*subtitles, '\r');
    sentences = SplitLines(*subtitles);

    // Parsed apart from `sentences`, which another run may replace during a wait.
    const std::vector<SubtitleLine> lines = ParseSubtitles(*subtitles);
    for (const auto& [caption, seconds] : lines) {
        textContent->text = caption;
        if (seconds) co_await Seconds(*seconds);
    }
}

}  // namespace talvoro
