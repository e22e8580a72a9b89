/*
 * Plays named animation states through a clip player, one at a time, with a queue behind the
 * present one. Names are looked up by Find, which binds the player first if need be, and Begin
 * starts each state. Advance moves the pose on, reports ends and takes from the queue.
 */
#include "engine/motion/skeleton.h"

#include "engine/motion/animation.h"
#include "engine/scene/schema.h"

namespace talvoro {

void Skeleton::Describe(Schema<Skeleton>& schema) {
    schema.Field("animations", &Skeleton::animations).Required();
    schema.Field("start", &Skeleton::start);
    schema.Field("speed", &Skeleton::speed);
    schema.Field("fade", &Skeleton::fade);
    schema.Field("onComplete", &Skeleton::onComplete);
    schema.Action("Play", &Skeleton::Play);
}

// Binding has to come before Play, which gets back here through Find; the IsBound test stops it
// from going round again.
void Skeleton::Prepare() {
    if (player_.IsBound() || !animations) return;
    player_.Bind(Owner(), animations);
    sighting_.Watch(Owner());
    if (!start.empty()) Play(start);
}

std::optional<std::size_t> Skeleton::Find(const std::string& name) {
    Prepare();
    const auto state = animations ? animations->FindState(name) : std::nullopt;
    if (!state) LogWarning(Owner().Path() + ": the skeleton has no animation \"" + name + "\"");
    return state;
}

void Skeleton::Begin(std::size_t state, bool loop) {
    // The first animation has nothing to blend from, so it starts without a fade.
    player_.Start(state, begun_ ? fade : 0);
    player_.SetLooping(loop);
    begun_ = true;
    ended_ = false;
    Wake(*this);
}

void Skeleton::Set(const std::string& name, bool loop) {
    if (const auto state = Find(name)) {
        queue_.clear();
        Begin(*state, loop);
    }
}

void Skeleton::Play(const std::string& name) {
    if (const auto state = Find(name)) Set(name, animations->states[*state].clip.loop);
}

void Skeleton::Queue(const std::string& name, bool loop, float delay) {
    const auto state = Find(name);
    if (!state) return;
    if (!begun_) return Begin(*state, loop);
    queue_.push_back({*state, loop, delay});
    Wake(*this);
}

std::string_view Skeleton::Current() const {
    if (!begun_) return {};
    return animations->states[player_.State()].name;
}

void Skeleton::ListenForComplete(const Entity& owner,
                                 std::function<void(const std::string&)> listener) {
    // The listener reads completed_, so Advance must set it before it fires the event.
    onComplete.Listen(owner, [this, listener = std::move(listener)] { listener(completed_); });
}

Pace Skeleton::Advance(float seconds) {
    if (!begun_) return Pace::Idle;
    // The delay runs from the first end of the present animation, even if that loops. Begin clears
    // ended_, so the next in the queue waits for an end of its own.
    if (ended_ && !queue_.empty()) {
        queue_.front().delay -= seconds;
        if (queue_.front().delay < 0) {
            Begin(queue_.front().state, queue_.front().loop);
            queue_.pop_front();
        }
    }
    const std::size_t state = player_.State();
    if (player_.Advance(seconds, speed * animations->states[state].speed) > 0) {
        ended_ = true;
        completed_ = animations->states[state].name;
        onComplete.Fire(completed_);
    }
    // A waiting queue or a running fade needs every step; only a loop with neither may take its
    // pace from the sighting.
    if (!queue_.empty() || player_.IsFading()) return Pace::Busy;
    if (player_.IsOver()) return Pace::Idle;
    return player_.IsLooping() ? sighting_.GetPace() : Pace::Busy;
}

}  // namespace talvoro
