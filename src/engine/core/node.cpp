/*
 * Turns YAML text into a tree of nodes that don't change, and reads typed values out of it. Parse
 * hands yaml-cpp's tree to Convert, which copies it node by node and gives each the file and line
 * it came from. The typed readers check what a node holds and go through Expected when it doesn't
 * fit, so the ContentError names the place. Merged lays one tree over another by building new
 * maps, and leaves both as they were.
 */
#include "engine/core/node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <optional>
#include <set>
#include <variant>

namespace talvoro {

struct Node::Data {
    Source source;
    // IsNull, IsScalar, IsList and IsMap test the index, 0 to 3, so the order of these types
    // matters.
    std::variant<std::monostate, std::string, std::vector<Node>, std::vector<Entry>> value;
    std::optional<double> number;  // of a scalar, read once
};

namespace {

// The whole text must be one finite number: "+1.5" gives 1.5, but "1.5s", "inf" and an empty text
// give none. from_chars takes no plus sign itself, so it is cut off first.
std::optional<double> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return {};
    return number;
}

// A Source keeps only a bare pointer to its file name. The set never moves or frees its strings,
// not even at exit, so that pointer stays good for as long as the program runs.
const char* Intern(std::string_view fileName) {
    static std::mutex mutex;
    static auto& names = *new std::set<std::string>;
    const std::lock_guard lock(mutex);
    return names.emplace(fileName).first->c_str();
}

// `source` is the place of the key or list around the value, and an empty value keeps it.
Node Convert(const YAML::Node& yaml, Source source) {
    // The mark of an empty value lies on the line after it; the key's line serves better.
    if (!yaml.IsDefined() || yaml.IsNull()) return Node::Null(source);
    source.line = yaml.Mark().line + 1;
    if (yaml.IsScalar()) return Node::Scalar(yaml.Scalar(), source);
    if (yaml.IsSequence()) {
        std::vector<Node> items;
        for (const auto& item : yaml) items.push_back(Convert(item, source));
        return Node::List(std::move(items), source);
    }
    std::vector<Node::Entry> entries;
    std::set<std::string> keys;
    for (const auto& pair : yaml) {
        const Source at{source.file, pair.first.Mark().line + 1};
        const std::string& key = pair.first.Scalar();
        // Iterating over the map yields both of two equal keys, and a lookup would quietly take
        // the first.
        if (!keys.insert(key).second) at.Fail(fmt::format("\"{}\" is given twice", key));
        entries.push_back({key, Convert(pair.second, at), at});
    }
    return Node::Map(std::move(entries), source);
}

[[noreturn]] void Expected(const Node& node, std::string_view wanted) {
    std::string found = node.IsList() ? "a list" : node.IsMap() ? "a map" : "nothing";
    if (node.IsScalar()) found = fmt::format("\"{}\"", node.Text());
    node.Fail(fmt::format("expected {}, found {}", wanted, found));
}

}  // namespace

void Source::Fail(std::string_view cause) const {
    if (*file == '\0') throw ContentError(std::string(cause));
    throw ContentError(fmt::format("{}:{}: {}", file, line, cause));
}

Node::Node(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}

Node Node::Null(Source source) {
    return Node(Data{source, {}, {}});
}

Node Node::Scalar(std::string text, Source source) {
    // Read before the text is moved away below.
    const std::optional<double> number = ParseNumber(text);
    return Node(Data{source, std::move(text), number});
}

Node Node::FromNumber(double number, Source source) {
    // Nine significant digits tell any two floats apart; the number itself is kept unrounded
    // beside the text.
    return Node(Data{source, fmt::format("{:.9g}", number), number});
}

Node Node::List(std::vector<Node> items, Source source) {
    return Node(Data{source, std::move(items), {}});
}

Node Node::Map(std::vector<Entry> entries, Source source) {
    return Node(Data{source, std::move(entries), {}});
}

Node Node::Parse(const std::string& yaml, std::string_view fileName) {
    const char* file = Intern(fileName);
    try {
        return Convert(YAML::Load(yaml), {file, 1});
    } catch (const YAML::Exception& error) {
        Source{file, error.mark.line + 1}.Fail(error.msg);
    }
}

bool Node::IsNull() const {
    // A default-made node has no data and counts as null too.
    return !data_ || data_->value.index() == 0;
}
bool Node::IsScalar() const {
    return data_ && data_->value.index() == 1;
}
bool Node::IsList() const {
    return data_ && data_->value.index() == 2;
}
bool Node::IsMap() const {
    return data_ && data_->value.index() == 3;
}
bool Node::IsNumber() const {
    return data_ && data_->number;
}
Source Node::Where() const {
    return data_ ? data_->source : Source{};
}

const std::string& Node::Text() const {
    if (!IsScalar()) Expected(*this, "a text");
    return std::get<std::string>(data_->value);
}

float Node::Number() const {
    const auto number = data_ ? data_->number : std::nullopt;
    if (!number) Expected(*this, "a number");
    return static_cast<float>(*number);
}

int Node::Integer() const {
    const auto number = data_ ? data_->number : std::nullopt;
    // The bound keeps the cast below from overflowing. "3.0" is 3 and "3.5" fails, as does
    // -2147483648, whose size is one above the largest int.
    const bool whole = number && *number == std::floor(*number) &&
                       std::abs(*number) <= std::numeric_limits<int>::max();
    if (!whole) Expected(*this, "a whole number");
    return static_cast<int>(*number);
}

bool Node::Flag() const {
    if (!IsScalar() || (Text() != "true" && Text() != "false")) Expected(*this, "true or false");
    return Text() == "true";
}

std::span<const Node> Node::Items() const {
    // Null reads as an empty list, so a caller can loop over a key that was left out.
    if (IsNull()) return {};
    if (!IsList()) Expected(*this, "a list");
    return std::get<std::vector<Node>>(data_->value);
}

std::span<const Node::Entry> Node::Entries() const {
    if (IsNull()) return {};
    if (!IsMap()) Expected(*this, "a map");
    return std::get<std::vector<Entry>>(data_->value);
}

// An absent key gives a null node, and a null node has no entries, so node["a"]["b"] is null when
// there is no "a". Looking into a scalar or a list throws. The shared null is static because a
// reference to it is returned.
const Node& Node::operator[](std::string_view key) const {
    static const Node missing;
    for (const Entry& entry : Entries()) {
        if (entry.key == key) return entry.value;
    }
    return missing;
}

const Node& Node::At(std::string_view key) const {
    // A key that is there with an empty value counts as missing.
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    return (*this)[key];
}

bool Node::Has(std::string_view key) const {
    return !(*this)[key].IsNull();
}

// Maps merge key by key, to any depth; anything else in `over`, lists included, replaces what is
// under it. {a: 1, b: {c: 2, d: 3}} under {b: {d: 4}, e: 5} gives {a: 1, b: {c: 2, d: 4}, e: 5}. A
// null in `over` leaves the value under it, so it can't clear one.
Node Merged(const Node& under, const Node& over) {
    if (over.IsNull()) return under;
    if (!under.IsMap() || !over.IsMap()) return over;
    std::vector<Node::Entry> entries(under.Entries().begin(), under.Entries().end());
    for (const Node::Entry& entry : over.Entries()) {
        const auto same = std::ranges::find(entries, entry.key, &Node::Entry::key);
        if (same == entries.end()) {
            entries.push_back(entry);
        } else {
            *same = {entry.key, Merged(same->value, entry.value), entry.source};
        }
    }
    return Node::Map(std::move(entries), over.Where());
}

}  // namespace talvoro
