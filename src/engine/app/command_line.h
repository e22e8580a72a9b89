#pragma once

#include <span>
#include <string_view>

namespace talvoro {

// True when the words ask for help ("--help" or "-h" anywhere): the usage has then gone to
// standard output, and the program ends with status 0.
bool AnswerHelp(std::span<const std::string_view> words, std::string_view usage);
bool AnswerHelp(int argc, char** argv, std::string_view usage);

}  // namespace talvoro
