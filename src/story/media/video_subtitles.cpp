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

void VideoSubtitles::Describe(Schema<VideoSubtitles>& schema) {
    schema.Field("textContent", &VideoSubtitles::textContent).Required();
    schema.Field("fileName", &VideoSubtitles::fileName);
    schema.Field("index", &VideoSubtitles::index);
    schema.Field("fileExt", &VideoSubtitles::fileExt);
    schema.Action("Display", &VideoSubtitles::Display);
    schema.Action("StopDisplay", &VideoSubtitles::StopDisplay);
}

void VideoSubtitles::Display() {
    localizationText = LocalizationText::Find();
    fileExt = localizationText ? localizationText->FileSuffix() : "";
    Run(DisplaySubtitles(), kSequenceName);
}

void VideoSubtitles::StopDisplay() {
    StopSequence(kSequenceName);
    textContent->text.clear();
}

Sequence VideoSubtitles::DisplaySubtitles() {
    subtitles = LoadTextResource("Subtitles/" + fileName + index + fileExt);
    if (!subtitles) co_return;
    std::erase(*subtitles, '\r');
    sentences = SplitLines(*subtitles);

    // A copy, since another run may replace `sentences` during a wait.
    const std::vector<std::string> lines = sentences;
    for (const std::string& line : lines) {
        std::string_view rest = line;
        textContent->text = TakeUntil(rest, "$");
        const std::optional<float> seconds = ParseNumber<float>(Trimmed(TakeUntil(rest, "$")));
        if (seconds) co_await Seconds(*seconds);
    }
}

}  // namespace talvoro
