/*
 * Reads numbers, flags, colours, rectangles, layer masks and enums from nodes, and shows numeric
 * values as channels. NumericCodec does both for its types: Read parses a node into the value,
 * while Bind wraps ToChannels and FromChannels into a pair of functions on the live value.
 * ReadChannels goes straight from a node to channels, for when the type of the target isn't known.
 * Input of the wrong shape ends in Node::Fail.
 */
#include "engine/scene/codec.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>

#include "engine/core/words.h"

namespace talvoro {
namespace {

std::optional<Color> ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end of the text, so a stray letter makes it no colour. Eight digits
    // just fill the 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
    // Adds full alpha to the short form: "#ff8000" becomes 0xff8000ff, which gives red 1, green
    // 128/255, blue 0 and alpha 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) {
        return static_cast<float>(bits >> shift & 0xff) / 255;
    };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// The colours that the pictures were baked with, as "PALETTE.ROLE".
const std::map<std::string, Color>& NamedColors() {
    // Read once, at the first colour that isn't in hex or a list. Without the file the map is
    // empty, and every such name fails in ReadColor.
    static const auto colors = [] {
        std::map<std::string, Color> all;
        std::istringstream lines(content::ReadText("art/palettes.txt").value_or(""));
        for (std::string palette, role, hex; lines >> palette >> role >> hex;) {
            all[fmt::format("{}.{}", palette, role)] = ParseHex(hex).value_or(Color{});
        }
        return all;
    }();
    return colors;
}

// Reads a list of `least` to `most` numbers over the first channels of `value`.
Vec4 ReadNumbers(const Node& node, Vec4 value, int least, int most) {
    // Anything but a list counts as zero numbers, and so fails for every caller here, as each asks
    // for at least one. Channels past the end of the list keep what `value` brought.
    const int count = node.IsList() ? static_cast<int>(node.Items().size()) : 0;
    if (count < least || count > most) {
        node.Fail(least == most ? fmt::format("expected a list of {} numbers", most)
                                : fmt::format("expected a list of {} to {} numbers", least, most));
    }
    for (int i = 0; i < count; ++i) value[i] = node.Items()[i].Number();
    return value;
}

bool IsColorWithAlpha(const Node& node) {
    // The first item tells it apart from plain numbers: ["#ff0000", 0.5] is a colour with alpha,
    // [1, 0.5] is not.
    return node.IsList() && node.Items().size() == 2 && !node.Items()[0].IsNumber();
}

Color ReadColor(const Node& node) {
    if (IsColorWithAlpha(node))
        return ReadColor(node.Items()[0]).WithAlpha(node.Items()[1].Number());
    if (node.IsList()) {
        // Starts from ones, so three numbers give an opaque colour.
        const Vec4 numbers = ReadNumbers(node, Vec4(1), 3, 4);
        return {numbers.r, numbers.g, numbers.b, numbers.a};
    }
    if (const std::optional<Color> color = ParseHex(node.Text())) return *color;
    const auto named = NamedColors().find(node.Text());
    if (named == NamedColors().end()) node.Fail(fmt::format("\"{}\" is no colour", node.Text()));
    return named->second;
}

template <class T>
constexpr int ChannelCount() {
    if constexpr (std::is_arithmetic_v<T>) {
        return 1;
    } else if constexpr (std::is_same_v<T, Color>) {
        return 4;
    } else {
        return T::length();
    }
}

template <class T>
Vec4 ToChannels(const T& value) {
    Vec4 channels{};
    if constexpr (std::is_arithmetic_v<T>) {
        channels.x = static_cast<float>(value);
    } else if constexpr (std::is_same_v<T, Color>) {
        channels = {value.r, value.g, value.b, value.a};
    } else {
        for (int i = 0; i < T::length(); ++i) channels[i] = value[i];
    }
    return channels;
}

template <class T>
T FromChannels(Vec4 channels) {
    if constexpr (std::is_same_v<T, bool>) {
        // A flag driven from 0 to 1 by a clip turns on halfway.
        return channels.x >= 0.5f;
    } else if constexpr (std::is_same_v<T, int>) {
        // Rounds to the nearest, with halves away from zero: 2.5 gives 3 and -2.5 gives -3. A
        // plain cast would cut off 2.9 to 2.
        return static_cast<int>(std::lround(channels.x));
    } else if constexpr (std::is_same_v<T, float>) {
        return channels.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {channels.r, channels.g, channels.b, channels.a};
    } else {
        return T(channels);
    }
}

}  // namespace

template <class T>
void NumericCodec<T>::Read(const Node& node, T& value, const Reading&) {
    if constexpr (std::is_same_v<T, bool>) {
        value = node.Flag();
    } else if constexpr (std::is_same_v<T, int>) {
        value = node.Integer();
    } else if constexpr (std::is_same_v<T, float>) {
        value = node.Number();
    } else if constexpr (std::is_same_v<T, Color>) {
        value = ReadColor(node);
    } else {
        // One number fills every component. A list is read over the present value, so [5, 6] over
        // (1, 2, 3) gives (5, 6, 3).
        value = node.IsNumber() ? T(node.Number())
                                : T(ReadNumbers(node, ToChannels(value), 2, T::length()));
    }
}

template <class T>
Channels NumericCodec<T>::Bind(T& value, std::string_view member) {
    // Both functions hold a reference to the value, so the channels must not be used after the
    // object that owns it is gone.
    const Channels whole{ChannelCount<T>(), [&value] { return ToChannels(value); },
                         [&value](Vec4 channels) { value = FromChannels<T>(channels); }};
    return whole.Member(member);
}

// The member functions are defined only in this source file, so each type that codec.h derives
// from NumericCodec needs its line here, or it won't link.
template struct NumericCodec<bool>;
template struct NumericCodec<int>;
template struct NumericCodec<float>;
template struct NumericCodec<Vec2>;
template struct NumericCodec<Vec3>;
template struct NumericCodec<Vec4>;
template struct NumericCodec<Color>;

Vec4 ReadChannels(const Node& value) {
    // Fills all four channels, so one number can drive a whole vector evenly.
    if (value.IsNumber()) return Vec4(value.Number());
    // Missing numbers become 0, but a missing fourth becomes 1, so [1, 0, 0] also serves as an
    // opaque red.
    if (value.IsList() && !IsColorWithAlpha(value)) return ReadNumbers(value, {0, 0, 0, 1}, 1, 4);
    // Must come before colours, where "true" would fail as an unknown name. Only the first channel
    // is set.
    if (value.IsScalar() && (value.Text() == "true" || value.Text() == "false")) {
        return ToChannels(value.Flag());
    }
    return ToChannels(ReadColor(value));
}

void Codec<Rect>::Read(const Node& node, Rect& value, const Reading&) {
    const Vec4 edges = ReadNumbers(node, {}, 4, 4);
    value = {{edges.x, edges.y}, {edges.z, edges.w}};
}

void Codec<LayerMask>::Read(const Node& node, LayerMask& value, const Reading&) {
    if (node.IsScalar()) {
        // "all" has this meaning only when it stands alone; inside a list it is taken as the name
        // of a layer.
        value = node.Text() == "all" ? LayerMask::All() : LayerMask::Of(Layer(node.Text()));
        return;
    }
    // Cleared first, so a list replaces the old mask, and an empty list selects no layer.
    value = {};
    for (const Node& name : node.Items()) value = value | LayerMask::Of(Layer(name.Text()));
}

int ReadEnum(const Node& node, std::string_view names) {
    if (node.IsNumber()) return node.Integer();
    int number = 0;
    // With "Idle, Walk, Run = 5", Idle is 0, Walk is 1 and Run is 5; a name after Run would be 6,
    // since counting goes on from the given number.
    for (std::string_view rest = names; !rest.empty(); ++number) {
        const auto [name, given] = Cut(TakeUntil(rest, ","), "=");
        if (!given.empty()) number = std::stoi(std::string(given));
        if (Trimmed(name) == node.Text()) return number;
    }
    node.Fail(fmt::format("\"{}\" is none of: {}", node.Text(), names));
}

}  // namespace talvoro
