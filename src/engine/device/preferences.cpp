/*
 * Keeps numbers by key in memory and in a small text file. Reads and changes go through Loaded,
 * which reads the file again when the data directory changes; Set updates the map, then hands the
 * text of the whole file to the writer. Values are held as text and parsed on each read as the
 * type asked for.
 */
#include "engine/device/preferences.h"

#include <fmt/core.h>

#include <iterator>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/device/files.h"
#include "engine/device/parse_number.h"

namespace talvoro::Preferences {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

std::filesystem::path File() {
    return Files::DataDirectory() / "preferences";
}

// One "key=number" to a line.
Values Parse(const std::string& text) {
    // Set ends each line with a newline, so a text without one at its end was cut short.
    if (!text.ends_with('\n')) return {};
    Values values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Searched from the right, so a key may itself contain '='. One bad line discards the
        // whole file.
        const size_t equals = line.rfind('=');
        if (equals == line.npos || !ParseNumber<float>(line.substr(equals + 1))) return {};
        values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

// A few lines in truth: a larger file is damaged, and is not read.
constexpr std::size_t kLargest = 64 << 10;

// A file that is there but can't be read is never written over: its settings come back once it
// can be read again.
bool unreadable = false;

Values& Loaded() {
    static std::filesystem::path directory;
    static Values values;
    if (directory != Files::DataDirectory()) {
        directory = Files::DataDirectory();
        Files::RemoveStrayDrafts(directory);
        const Files::FileRead found = Files::ReadUpTo(File(), kLargest);
        unreadable = found.status == Files::FileRead::Status::Unreadable;
        if (unreadable) {
            LogError("Can't read " + File().string() + ": " + found.cause +
                     ". It is left as it is, and changed settings are not saved.");
        }
        values = Parse(found.bytes);
    }
    return values;
}

template <class Number>
Number Get(std::string_view key, Number fallback) {
    const auto found = Loaded().find(key);
    // A value that doesn't fit the type gives the fallback: "0.5" read as an int stops at the
    // point, and ParseNumber wants the whole text used.
    return found == Loaded().end() ? fallback
                                   : ParseNumber<Number>(found->second).value_or(fallback);
}

template <class Number>
void Set(std::string_view key, Number value) {
    // Has is asked because a missing key reads as Number{}, and a first value of 0 would then not
    // be stored. A value that isn't finite is dropped, as Parse would reject the whole file over
    // it.
    if (!std::isfinite(value) || (Has(key) && Get(key, Number{}) == value)) return;
    Loaded()[std::string(key)] = fmt::format("{}", value);
    std::string text;
    for (const auto& [name, number] : Loaded()) {
        fmt::format_to(std::back_inserter(text), "{}={}\n", name, number);
    }
    // The change holds in memory even when it isn't written.
    if (!unreadable) Files::WriteWholeLater(File(), std::move(text));
}

}  // namespace

bool Has(std::string_view key) {
    return Loaded().contains(key);
}
int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}
float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}
void SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

}  // namespace talvoro::Preferences
