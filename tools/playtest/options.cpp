/*
 * Turns a tool's arguments into PlaytestOptions and runs the tool with them. Parse sorts the words
 * into flags, options with a value and operands, and leaves the values to Set. Whatever is wrong
 * is thrown, by the parsing or by the tool itself, and RunTool catches it, prints it and makes the
 * exit code of it. Operands aren't checked here: how many there must be is for the tool to say.
 */
#include "options.h"

#include <fmt/core.h>

#include <cstdio>

#include "engine/app/command_line.h"
#include "engine/core/log.h"
#include "engine/device/parse_number.h"
#include "framework/save/save_records.h"

namespace talvoro {
namespace {

// Without a value the option keeps what it had, and the false returned makes Parse refuse the
// argument.
template <class T>
bool Take(T& option, std::optional<T> value) {
    if (value) option = *value;
    return value.has_value();
}

// False when there is no such option or the value doesn't suit it.
bool Set(PlaytestOptions& options, std::string_view name, std::string_view value) {
    if (name == "--size") return Take(options.size, PixelSize::Parse(value));
    if (name == "--seed") return Take(options.seed, ParseNumber<std::uint64_t>(value));
    if (name == "--fps") {
        // The number is stored before its range is checked. One out of range does no harm, as
        // Parse then throws and the options are dropped.
        return Take(options.fps, ParseNumber<float>(value)) && options.fps >= 1 &&
               options.fps <= 1000;
    }
    if (name == "--saves") {
        options.saves = value;
    } else if (name == "--trace") {
        options.trace = value;
    } else if (name == "--language") {
        options.language = LanguageFromCode(value);
    } else if (name == "--difficulty" && (value == "easy" || value == "normal")) {
        options.difficulty = value == "easy" ? kEasyDifficulty : kNormalDifficulty;
    } else if (name == "--debug" && (value == "on" || value == "off")) {
        options.debugLog = value == "on";
    } else {
        return false;
    }
    // An empty value is refused even where any text would do, so a --saves at the end of the line
    // is an error.
    return !value.empty();
}

// What a value must be, where its option has a range.
std::string RuleFor(std::string_view name) {
    if (name == "--size") {
        return fmt::format(" (a size is WIDTHxHEIGHT, each {} to {} pixels)", PixelSize::kSmallest,
                           PixelSize::kLargest);
    }
    return name == "--fps" ? " (from 1 to 1000)" : "";
}

PlaytestOptions Parse(const std::vector<std::string_view>& arguments, const char* usage) {
    PlaytestOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string word(arguments[i]);
        if (word == "--show") {
            options.show = true;
        } else if (word == "--no-switch") {
            options.noSwitch = true;
        } else if (word == "--retry") {
            options.retry = true;
        } else if (word.starts_with("--")) {
            // The next word is the value whatever it looks like, even if it begins with two
            // dashes. At the end of the line the value is empty.
            const std::string value(++i < arguments.size() ? arguments[i] : "");
            if (!Set(options, word, value))
                throw UsageError(
                    fmt::format("bad option: {} {}{}\n{}", word, value, RuleFor(word), usage));
        } else {
            // A word with a single dash lands here too, as an operand.
            options.operands.push_back(word);
        }
    }
    return options;
}

}  // namespace

int RunTool(const std::vector<std::string_view>& arguments, const char* usage,
            int (*tool)(const PlaytestOptions&)) try {
    // Comes before Parse, which knows no option for help and would throw on one.
    if (AnswerHelp(arguments, usage)) return 0;
    const PlaytestOptions options = Parse(arguments, usage);
    if (options.debugLog) SetLogThreshold(LogLevel::Info);
    return tool(options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    // Scripts can tell a wrong command line, 2, from a run that failed, 1.
    return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
}

}  // namespace talvoro
