/*
 * Turns a node of settings into a clip: cues sorted by time, a length, and at most one track for
 * each slot read. A track holds an index into the slot list that the caller passes in, so clips
 * read with the same list agree on what an index means. Events and length are read before the
 * pose, because a curve needs the final length and loop flag when it is built.
 */
#include "engine/motion/clip.h"

namespace talvoro {
namespace {

std::size_t SlotFor(std::vector<ClipSlot>& slots, const ClipSlot& wanted) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].target == wanted.target && slots[i].property == wanted.property) return i;
    }
    slots.push_back(wanted);
    return slots.size() - 1;
}

// "scale" is short for both axes, so that clips which use either way blend with each other.
std::vector<std::string> Properties(const std::string& name) {
    if (name == "scale") return {"scaleX", "scaleY"};
    return {name};
}

}  // namespace

Clip Clip::Read(const Node& node, std::vector<ClipSlot>& slots, const Clip* like) {
    Clip clip = like ? *like : Clip{};
    if (node.Has("loop")) clip.loop = node["loop"].Flag();

    if (node.Has("events")) clip.cues.clear();
    for (const auto& [time, calls, source] : node["events"].Entries()) {
        clip.cues.push_back({Node::Scalar(time, source).Number(), calls});
    }
    std::ranges::stable_sort(clip.cues, {}, &Cue::time);

    if (node.Has("length")) {
        clip.length = node["length"].Number();
    } else {
        const float lastCue = clip.cues.empty() ? 0 : clip.cues.back().time;
        clip.length = std::max({clip.length, lastCue, Curve::LastTime(node["pose"])});
    }
    // The cues are sorted, so testing the last one covers them all.
    if (!clip.cues.empty() && clip.cues.back().time > clip.length) {
        clip.cues.back().calls.Fail("this event is past the clip's end");
    }

    for (const Node::Entry& target : node["pose"].Entries()) {
        for (const auto& [name, curve, source] : target.value.Entries()) {
            for (const std::string& property : Properties(name)) {
                const std::size_t slot = SlotFor(slots, {target.key, property, source});
                // The latest entry for a slot wins, whether the earlier track came from `like` or
                // from this node, as when "scale" is followed by "scaleX".
                std::erase_if(clip.tracks, [&](const Track& track) { return track.slot == slot; });
                clip.tracks.push_back({slot, Curve(curve, clip.length, clip.loop)});
            }
        }
    }
    return clip;
}

}  // namespace talvoro
