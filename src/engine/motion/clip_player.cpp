/*
 * Plays one state's clip at a time on the objects it is bound to. Bind resolves slots and events,
 * records the rest values and starts the first state; Advance then moves the time, poses the slots
 * and fires the cues that are due. Setting a value or firing an event can call back into the
 * player, so Seek, and through it Start, and ReturnToRest raise `run_`. The loops that call out
 * compare it with the number they began with and stop when it differs.
 */
#include "engine/motion/clip_player.h"

#include "engine/motion/animation.h"
#include "engine/motion/tint.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

// Frame times that should add up to a moment may fall short of it by rounding.
constexpr float kSlack = 1e-4f;

}  // namespace

ClipPlayer::Slot ClipPlayer::BindSlot(Object& owner, const ClipSlot& slot) {
    struct Shorthand {
        std::string_view name;
        std::string_view property;
        Mix mix;
    };
    static constexpr Shorthand kShorthands[]{
        {"x", "position.x", Mix::Add},        {"y", "position.y", Mix::Add},
        {"z", "position.z", Mix::Add},        {"angle", "rotation.z", Mix::Turn},
        {"scaleX", "scale.x", Mix::Multiply}, {"scaleY", "scale.y", Mix::Multiply},
    };

    Object& target = Reading{&owner}.FindObject(Node::Scalar(slot.target, slot.source));
    if (slot.property == "alpha") return {BindAlpha(target, slot.source)};
    if (slot.property == "color") return {BindColor(target, slot.source)};
    // Only these short names combine with the rest value. With 5 at rest, a curve value of 2 gives
    // 7 for "x", but 2 for "position.x", which falls through to Replace below.
    for (const auto& [name, property, mix] : kShorthands) {
        if (slot.property == name) return {Binding::To(target, property, slot.source), mix};
    }
    const Binding binding = Binding::To(target, slot.property, slot.source);
    if (binding.Count() == 0) slot.source.Fail(slot.property + " is no number; set it by an event");
    return {binding};
}

void ClipPlayer::Bind(Object& owner, Asset<Animation> animation) {
    slots_.clear();
    for (const ClipSlot& slot : animation->slots) slots_.push_back(BindSlot(owner, slot));
    // Events are kept under the same state and cue indices as in the animation, which FireCues
    // relies on.
    cues_.clear();
    for (const Animation::State& state : animation->states) {
        std::vector<Event>& events = cues_.emplace_back();
        for (const Clip::Cue& cue : state.clip.cues) {
            events.push_back(ReadAs<Event>(cue.calls, {&owner}));
        }
    }
    animation_ = std::move(animation);
    // Start copies `written` as the pose to fade from, so the rest values must be taken first.
    TakeRest();
    Start(animation_->start);
}

void ClipPlayer::TakeRest() {
    for (Slot& slot : slots_) slot.rest = slot.written = slot.binding.Get();
}

void ClipPlayer::ReturnToRest() {
    ++run_;
    for (Slot& slot : slots_) slot.binding.Set(slot.written = slot.rest);
}

const Clip& ClipPlayer::GetClip() const {
    return animation_->states[state_].clip;
}

float ClipPlayer::Share() const {
    return static_cast<float>(laps_) + Progress(time_, GetClip().length);
}

void ClipPlayer::Start(std::size_t state, float fade) {
    state_ = state;
    loop_ = GetClip().loop;
    fade_ = fade;
    faded_ = 0;
    // Seek clamps to the length of the present clip, so the state has to be set before this.
    Seek(0);
    for (Slot& slot : slots_) slot.fadeFrom = slot.written;
    // Has each driven slot written at least once in the new clip, even if its value equals the
    // last one written.
    for (const Clip::Track& track : GetClip().tracks) slots_[track.slot].stale = true;
}

void ClipPlayer::Seek(float time) {
    const Clip& clip = GetClip();
    ++run_;
    time_ = std::clamp(time, 0.0f, clip.length);
    laps_ = 0;
    over_ = false;
    // A cue exactly at the new time is still to come: with cues at 0.5 and 1, seeking to 1 leaves
    // the second one next.
    nextCue_ = std::ranges::lower_bound(clip.cues, time_, {}, &Clip::Cue::time) - clip.cues.begin();
}

int ClipPlayer::Advance(float seconds, float speed) {
    const float length = GetClip().length;
    faded_ += seconds;
    // A negative speed counts as 0. The fade above runs on plain seconds, whatever the speed.
    time_ += seconds * std::max(speed, 0.0f);

    int ends = 0;
    if (loop_ && length > 0) {
        // With the same slack as the cues, so that one at the very end comes with the new lap.
        while (time_ + kSlack >= length) {
            // The rest of the lap's cues fire before the time wraps, so a long step skips none.
            // With length 1, a time of 2.2 runs through two laps and leaves 0.2. If an event
            // starts something else, the time left over is dropped.
            if (!FireCues()) return ends;
            time_ -= length;
            nextCue_ = 0;
            ++laps_;
            ++ends;
        }
    } else if (time_ >= length - kSlack) {
        time_ = length;
        // The end of a clip that doesn't loop is counted once; `over_` holds until the next Seek.
        ends = over_ ? 0 : 1;
        over_ = true;
    }
    Pose();
    FireCues();
    return ends;
}

void ClipPlayer::Pose() {
    const Clip& clip = GetClip();
    // Starting from rest returns the slots that this clip has no track for.
    for (Slot& slot : slots_) slot.wanted = slot.rest;
    for (const Clip::Track& track : clip.tracks) {
        Slot& slot = slots_[track.slot];
        const Vec4 value = track.curve.At(Progress(time_, clip.length));
        if (slot.mix == Mix::Replace) {
            slot.wanted = value;
        } else {
            slot.wanted = slot.mix == Mix::Multiply ? slot.rest * value : slot.rest + value;
        }
    }

    const float toFade = 1 - Eased(Ease::InOutSine, Progress(faded_, fade_));
    const unsigned run = run_;
    for (Slot& slot : slots_) {
        if (toFade > 0) {
            Vec4 gap = slot.fadeFrom - slot.wanted;
            if (slot.mix == Mix::Turn) gap.x = AngleDelta(0, gap.x);
            // Halfway through a fade from 10 to a wanted 20, the gap is -10 and half of it
            // remains, which gives 15.
            slot.wanted += gap * toFade;
        }
        if (slot.wanted == slot.written && !slot.stale) continue;
        slot.stale = false;
        // `written` is updated before Set runs, so a hook that calls Start fades from this new
        // value.
        slot.binding.Set(slot.written = slot.wanted);
        if (run != run_) return;  // activating something ran a hook that changed the clip
    }
}

bool ClipPlayer::FireCues() {
    const unsigned run = run_;
    while (run == run_ && nextCue_ < GetClip().cues.size() &&
           GetClip().cues[nextCue_].time <= time_ + kSlack) {
        // The index moves on before the event fires, so that a Seek made by the event keeps the
        // place it sets.
        const Event event = cues_[state_][nextCue_++];  // a copy: it may bind another animation
        event.Fire();
    }
    return run == run_;
}

}  // namespace talvoro
