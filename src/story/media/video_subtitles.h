#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace talvoro {

class LocalizationText;
class UiText;

struct SubtitleLine {
    std::string caption;
    std::optional<float> seconds;  // how long it stays; none moves on at once
};

// The lines of a subtitle file, each "words$seconds".
std::vector<SubtitleLine> ParseSubtitles(std::string_view text);

// Shows the captions of a subtitle file in the player's language. A line of it is "words$seconds".
class VideoSubtitles : public Component {
public:
    Ref<UiText> textContent;
    std::optional<std::string> subtitles;  // the file's text
    std::vector<std::string> sentences;
    std::string fileName = "Opening_";
    std::string index;
    std::string fileExt = "CH";
    Ref<LocalizationText> localizationText;

    static void Describe(Schema<VideoSubtitles>& schema);

    void Display();  // the last caption stays until it is stopped
    void StopDisplay();

private:
    Sequence DisplaySubtitles();
};

}  // namespace talvoro
