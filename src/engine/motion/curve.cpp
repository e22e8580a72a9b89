/*
 * Reads a curve from a node and gives its value at a share of the clip. The constructor's steps
 * depend on their order: keys are read, sorted, closed into a loop and only then given slopes.
 * Afterwards At finds the two keys around a share, Between blends them, and a sine wave may be
 * added on top. Keys hold shares of the length rather than seconds.
 */
#include "engine/motion/curve.h"

#include "engine/scene/schema.h"

namespace talvoro {
namespace {

bool IsTime(std::string_view key) {
    if (key.starts_with('.')) key.remove_prefix(1);  // ".5" is a time, but "." is a target
    return !key.empty() && std::isdigit(static_cast<unsigned char>(key[0]));
}

float TimeOf(const Node::Entry& entry) {
    return Node::Scalar(entry.key, entry.source).Number();
}

bool IsFlag(const Node& value) {
    return value.IsScalar() && (value.Text() == "true" || value.Text() == "false");
}

// As steep as its neighbours suggest, but never so that the line overshoots a key.
float SlopeBetween(float before, float after) {
    // The harmonic mean leans to the flatter side: 1 and 3 give 1.5. Where the line turns or is
    // level on one side the slope is 0, which also avoids dividing by zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(const Node& node, float length, bool loop) : loop_(loop) {
    ReadKeys(node, length);
    if (keys_.empty()) keys_.push_back({0, {}});
    std::ranges::stable_sort(keys_, {}, &Key::share);
    CloseLoop();
    FindSlopes();
}

float Curve::LastTime(const Node& node) {
    float last = 0;
    if (!node.IsMap()) return last;
    for (const Node::Entry& entry : node.Entries()) {
        // Goes down through nested maps until it meets time keys, so a whole pose can be passed as
        // well as one curve.
        last = std::max(last, IsTime(entry.key) ? TimeOf(entry) : LastTime(entry.value));
    }
    return last;
}

void Curve::ReadKeys(const Node& node, float length) {
    const auto add = [this](float share, const Node& value) {
        // One true or false among the keys makes the whole curve stepped.
        if (IsFlag(value)) stepped_ = true;
        keys_.push_back({share, value.IsNumber() ? Vec4(value.Number()) : ReadChannels(value)});
    };
    if (node.IsScalar()) return add(0, node);
    if (node.IsList()) {
        const auto items = node.Items();
        // Four items lie at 0, 1/3, 2/3 and 1, or in a loop at 0, 0.25, 0.5 and 0.75, since
        // CloseLoop then adds the first again at 1. The lower bound of 1 keeps a single item from
        // dividing by zero.
        const float gaps = std::max(static_cast<float>(items.size()) - (loop_ ? 0 : 1), 1.0f);
        for (std::size_t i = 0; i < items.size(); ++i) add(static_cast<float>(i) / gaps, items[i]);
        return;
    }
    for (const Node::Entry& entry : node.Entries()) {
        const auto& [key, value, source] = entry;
        if (IsTime(key)) {
            if (TimeOf(entry) > length)
                source.Fail("the key at " + key + " is past the clip's end");
            add(Progress(TimeOf(entry), length), value);
        } else if (key == "keys" || key == "around") {
            ReadKeys(value, length);
        } else {
            ReadSetting(entry);
        }
    }
}

void Curve::ReadSetting(const Node::Entry& entry) {
    const auto& [key, value, source] = entry;
    if (key == "ease" && value.Text() == "Step") {
        stepped_ = true;
    } else if (key == "ease") {
        ease_ = ReadAs<Ease>(value);
    } else if (key == "phase") {
        phase_ = value.Number();
    } else if (key == "wave") {
        wave_ = value.Number();
    } else if (key == "cycles") {
        cycles_ = value.Number();
    } else {
        source.Fail("a curve has no \"" + key + "\"");
    }
}

void Curve::CloseLoop() {
    // Keys at 0.2 and 0.7 get a copy of the first at 1.2, so that the way back to it runs across
    // the end of the lap.
    if (loop_ && keys_.size() > 1 && keys_.back().share < 1) {
        keys_.push_back({keys_.front().share + 1, keys_.front().value});
    }
}

void Curve::FindSlopes() {
    const auto rise = [this](std::size_t i) {
        const float span = keys_[i + 1].share - keys_[i].share;
        // Two keys at the same share make a jump, which has no slope.
        return span > 0 ? (keys_[i + 1].value - keys_[i].value) / span : Vec4{};
    };
    const std::size_t last = keys_.size() - 1;
    for (std::size_t i = 0; last > 0 && i <= last; ++i) {
        if (!loop_ && (i == 0 || i == last)) continue;
        // In a loop the first and last keys are the same point, so each takes its missing
        // neighbour from the other end. Without a loop the end keys stay flat.
        const Vec4 before = rise(i == 0 ? last - 1 : i - 1);
        const Vec4 after = rise(i == last ? 0 : i);
        for (int c = 0; c < 4; ++c) keys_[i].slope[c] = SlopeBetween(before[c], after[c]);
    }
}

Vec4 Curve::Between(const Key& from, const Key& to, float share) const {
    if (stepped_) return from.value;
    // The span is above 0, because At picks `to` strictly after the share and `from` at or before
    // it.
    const float span = to.share - from.share;
    const float t = (share - from.share) / span;
    const Vec4 change = to.value - from.value;
    if (ease_) return from.value + change * Eased(*ease_, t);
    // The slope terms vanish at both ends, so the line passes through its keys. With flat slopes,
    // a quarter of the way from 0 to 10 gives 1.5625.
    return from.value + change * (t * t * (3 - 2 * t)) +
           (from.slope * (1 - t) - to.slope * t) * (span * t * (1 - t));
}

Vec4 Curve::At(float share) const {
    const float wave = wave_ == 0 ? 0 : wave_ * std::sin(2 * kPi * (share * cycles_ + phase_));
    if (keys_.size() == 1) return keys_[0].value + wave;
    if (loop_ && (phase_ != 0 || share < keys_.front().share)) {
        share += phase_;
        // Brings the share into the lap that begins at the first key: with that key at 0.2 and no
        // phase, 0.1 becomes 1.1.
        share -= std::floor(share - keys_.front().share);
    }
    const auto next = std::ranges::upper_bound(keys_, share, {}, &Key::share);
    if (next == keys_.begin()) return next->value + wave;
    if (next == keys_.end()) return keys_.back().value + wave;
    return Between(*(next - 1), *next, share) + wave;
}

}  // namespace talvoro
