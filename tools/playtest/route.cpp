/*
 * Turns the text of a route into a flat list of steps and judges their conditions against the
 * game. Append reads a file line by line, calling itself for an include, and ReadStep takes the
 * words of the other lines from a Line. Keys, verbs and field names are checked while reading, so
 * a misspelt one ends in a UsageError with its place before anything is played. Field values are
 * read only when Holds is called.
 */
#include "route.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "engine/device/parse_number.h"
#include "options.h"

namespace talvoro {
namespace {

using Kind = RouteStep::Kind;
using Test = Condition::Test;

constexpr float kDefaultPatience = 30;  // seconds
constexpr float kLongestWait = 1e6f;
// The route's own file has depth 0, so a file at depth 16 is still read but can include nothing.
// This ends the recursion when a file includes itself.
constexpr int kDeepestInclude = 16;

constexpr std::pair<std::string_view, Kind> kSteps[] = {
    {"scene", Kind::Scene}, {"hold", Kind::Hold},   {"release", Kind::Release},
    {"press", Kind::Press}, {"tap", Kind::Tap},     {"blur", Kind::Blur},
    {"wait", Kind::Wait},   {"until", Kind::Until}, {"expect", Kind::Expect},
    {"never", Kind::Never}, {"shot", Kind::Shot},   {"print", Kind::Print},
};

constexpr std::pair<std::string_view, Test> kTests[] = {
    {"=", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Less}, {">", Test::Greater}};

// Reads the words of one line from left to right.
class Line {
public:
    // The words stop at the first '#', while source_ keeps the whole line for messages.
    Line(const std::string& place, const std::string& text)
        : words_(text.substr(0, text.find('#'))), source_(place + ": " + text) {}

    const std::string& Source() const { return source_; }
    // Skips blanks first, so that spaces at the end of a line don't count as a word. It takes no
    // word and can be asked again.
    bool AtEnd() { return (words_ >> std::ws).eof(); }
    void End() { Require(AtEnd(), "too many words"); }

    void Require(bool sound, std::string_view fault) const {
        if (!sound) Fail(fault);
    }
    [[noreturn]] void Fail(std::string_view fault) const {
        throw UsageError(fmt::format("{}\n  {}", source_, fault));
    }

    std::string Word() {
        Require(!AtEnd(), "the step is incomplete");
        std::string word;
        words_ >> word;
        return word;
    }

    template <class T, size_t N>
    T Choose(const std::pair<std::string_view, T> (&choices)[N], const std::string& word) const {
        const auto* found =
            std::ranges::find(choices, word, &std::pair<std::string_view, T>::first);
        Require(found != choices + N, "unknown word: " + word);
        return found->second;
    }

    template <class T>
    T Number() {
        const auto number = ParseNumber<T>(Word());
        // Put as a negated range so that NaN, which fails both comparisons, is refused too. The
        // upper bound holds for checkpoints as well as seconds.
        if (!number || !(*number >= 0 && *number <= kLongestWait))
            Fail("expected a number from 0 up");
        return *number;
    }

    Control Key() {
        const auto control = Input::ControlNamed(Word());
        if (!control) Fail("unknown key");
        return *control;
    }

    Condition Comparison() {
        // The braces matter: they make the three reads run from left to right, which the arguments
        // of an ordinary call needn't do.
        Condition condition{Word(), Choose(kTests, Word()), Value()};
        Require(IsField(condition.field), "unknown field: " + condition.field);
        const bool orders = condition.test == Test::Less || condition.test == Test::Greater;
        Require(!orders || std::holds_alternative<double>(condition.value), "expected a number");
        return condition;
    }

private:
    FieldValue Value() {
        const std::string word = Word();
        // The order decides the type: null, then a truth value, then a number, and whatever is
        // left is text. Text is a single word, since blanks end it.
        if (word == "null") return {};
        if (word == "true" || word == "false") return word == "true";
        if (const auto number = ParseNumber<double>(word)) return *number;
        return word;
    }

    std::istringstream words_;
    std::string source_;
};

RouteStep ReadStep(Kind kind, Line& line) {
    RouteStep step{.kind = kind, .source = line.Source()};
    switch (kind) {
        case Kind::Scene:
            step.name = line.Word();
            if (!line.AtEnd()) step.checkpoint = line.Number<int>();
            break;
        case Kind::Hold:
        case Kind::Release:
            step.control = line.Key();
            break;
        case Kind::Press:
            step.control = line.Key();
            if (!line.AtEnd()) step.seconds = line.Number<float>();
            break;
        case Kind::Tap:
        case Kind::Shot:
            step.name = line.Word();
            break;
        case Kind::Wait:
            step.seconds = line.Number<float>();
            break;
        case Kind::Until:
            step.condition = line.Comparison();
            // "until x > 3 within 5" waits up to 5 seconds, and without the last two words up to
            // 30.
            step.seconds = kDefaultPatience;
            if (!line.AtEnd()) {
                line.Require(line.Word() == "within", "expected: within SECONDS");
                step.seconds = line.Number<float>();
            }
            break;
        case Kind::Expect:
        case Kind::Never:
            step.condition = line.Comparison();
            break;
        case Kind::Blur:
        case Kind::Print:
            break;
    }
    // Catches surplus words for every kind of step, also for those that take none.
    line.End();
    return step;
}

void Append(const std::filesystem::path& file, int depth, std::vector<RouteStep>& steps) {
    std::ifstream stream(file);
    std::string text;
    // True until the first line that isn't blank or a comment has been handled. An include counts
    // as such a line, so a scene step can't follow it.
    bool first = true;
    for (int number = 1; std::getline(stream, text); ++number) {
        Line line(fmt::format("{}:{}", file.string(), number), text);
        if (line.AtEnd()) continue;
        const std::string verb = line.Word();
        if (verb == "include") {
            const std::filesystem::path included = line.Word();
            line.End();
            line.Require(depth < kDeepestInclude, "the route includes itself");
            // A path is tried beside the including file first, then as it stands, from the working
            // folder.
            const auto beside = file.parent_path() / included;
            Append(std::filesystem::exists(beside) ? beside : included, depth + 1, steps);
        } else {
            RouteStep step = ReadStep(line.Choose(kSteps, verb), line);
            line.Require(first || step.kind != Kind::Scene, "only the first step can be a scene");
            // An included file may open with a scene of its own, which is dropped here, so the
            // same file can also be played alone.
            if (depth == 0 || step.kind != Kind::Scene) steps.push_back(std::move(step));
        }
        first = false;
    }
    // A file that couldn't be opened never reaches its end, so it fails here as well. An empty
    // file does reach it and adds no steps.
    if (!stream.eof()) throw UsageError("can't read " + file.string());
}

}  // namespace

bool Condition::Holds() const {
    const FieldValue now = ReadField(field);
    if (test == Test::Equal) return now == value;
    // Values of different types are unequal, so "!= 3" holds while the field is text.
    if (test == Test::Unequal) return now != value;
    // A variant orders values of different types by their place in its list, which would mean
    // nothing here, so a field without a number is neither less nor greater.
    if (!std::holds_alternative<double>(now)) return false;
    return test == Test::Less ? now < value : now > value;
}

std::vector<RouteStep> ReadRoute(const std::filesystem::path& file) {
    std::vector<RouteStep> steps;
    Append(file, 0, steps);
    return steps;
}

}  // namespace talvoro
