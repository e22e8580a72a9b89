/*
 * Looks for a help word among the arguments and, if there is one, prints the usage, ending it with
 * a newline where it lacks one.
 */
#include "engine/app/command_line.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace talvoro {

bool AnswerHelp(std::span<const std::string_view> words, std::string_view usage) {
    const auto asks = [](std::string_view word) { return word == "--help" || word == "-h"; };
    if (std::ranges::none_of(words, asks)) return false;
    std::string text(usage);
    if (!text.ends_with('\n')) text += '\n';
    std::fputs(text.c_str(), stdout);
    return true;
}

bool AnswerHelp(int argc, char** argv, std::string_view usage) {
    // Skips the program's name; with argc at 0 the range is simply empty.
    const std::vector<std::string_view> words(argv + std::min(argc, 1), argv + argc);
    return AnswerHelp(words, usage);
}

}  // namespace talvoro
