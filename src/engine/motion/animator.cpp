/*
 * Drives one ClipPlayer through the states of a graph. Prepare binds the player once there is a
 * graph, and Reset then lays out the parameters in the graph's order, which conditions rely on to
 * find them by index. Setters and CrossFade wake the animator; Advance takes at most one
 * transition, then moves the clip on and answers with the pace that the state calls for.
 */
#include "engine/motion/animator.h"

#include <utility>

#include "engine/core/words.h"
#include "engine/device/parse_number.h"
#include "engine/motion/animation.h"
#include "engine/scene/schema.h"

namespace talvoro {
namespace {

bool Holds(const Animation::Condition& condition, float value) {
    using Test = Animation::Condition::Test;
    switch (condition.test) {
        case Test::Equal:
            return value == condition.value;
        case Test::Unequal:
            return value != condition.value;
        case Test::Below:
            return value < condition.value;
        case Test::Above:
            return value > condition.value;
    }
    return false;
}

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("graph", &Animator::graph);
    schema.Field("start", &Animator::start);
    schema.Field("values", &Animator::values);
    schema.Field("speed", &Animator::speed);
    schema.Field("unseen", &Animator::unseen);
    schema.Field("realTime", &Animator::realTime);
    schema.Action("Play", &Animator::Play);
    schema.Action("Set", &Animator::Set);
    schema.Action("SetTrigger", &Animator::SetTrigger);
}

void Animator::Set(const std::string& nameAndValue) {
    const auto [name, value] = Cut(nameAndValue, " ");
    // A value that is no number counts as 1, so an event can give just a name to switch it on.
    SetFloat(name, ParseNumber<float>(value).value_or(1));
}

bool Animator::Prepare() {
    if (!player_.IsBound() && graph) {
        player_.Bind(Owner(), graph);
        sighting_.Watch(Owner());
        // After Bind, since Reset does nothing for an unbound player, and its SetFloat calls come
        // back here through Find.
        Reset();
    }
    return player_.IsBound();
}

void Animator::Reset() {
    parameters_.clear();
    if (!player_.IsBound()) return;
    const Animation& animation = player_.GetAnimation();
    for (const auto& [name, initial] : animation.parameters) parameters_.push_back({name, initial});
    // Goes over the graph's starting values, and adds names that the graph lacks behind its own.
    for (const auto& [name, value] : values) SetFloat(name, value);
    if (!start.empty() && !HasState(start)) {
        throw ContentError(Owner().Path() + ": the animator has no state \"" + start + "\"");
    }
    player_.Start(animation.FindState(start).value_or(animation.start));
    justPlayed_ = false;
}

void Animator::OnEnable() {
    sighting_.Refresh();
    Wake(*this);
}

void Animator::OnDisable() {
    // Switching off only this component, or suspending its object, keeps the state and the
    // parameters.
    if (!Owner().IsActive() && !Owner().IsSuspended()) Reset();
}

// Prepares first, because the Reset in it clears the list and would drop a value set before. The
// reference lasts only until another name is added.
Animator::Parameter& Animator::Find(std::string_view name) {
    Prepare();
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found != parameters_.end() ? *found : parameters_.emplace_back(std::string(name));
}

void Animator::SetFloat(std::string_view name, float value) {
    Parameter& parameter = Find(name);
    // An unchanged value wakes nothing, so setting the same one every frame lets a finished
    // animator rest.
    if (parameter.value == value) return;
    parameter.value = value;
    Wake(*this);
}

void Animator::SetTrigger(const std::string& name) {
    // Marks the parameter as a trigger for good, until Reset; whether it is set now is told by its
    // value, 1 or 0.
    Find(name).trigger = true;
    SetFloat(name, 1);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found != parameters_.end() ? found->value : 0;
}

void Animator::CrossFade(const std::string& state, float share) {
    if (!Prepare()) return;
    const auto index = player_.GetAnimation().FindState(state);
    if (!index) return LogWarning(Owner().Path() + ": the animator has no state \"" + state + "\"");
    // The player wants seconds: a share of 0.25 of a state 2 seconds long is a fade of 0.5.
    player_.Start(*index, share * Length(state));
    // Keeps the next Advance from taking a transition, so that the new state gets to play before
    // its conditions can end it.
    justPlayed_ = true;
    Wake(*this);
}

bool Animator::HasState(std::string_view state) const {
    return graph && graph->FindState(state);
}

float Animator::Length(std::string_view state) const {
    const auto index = graph ? graph->FindState(state) : std::nullopt;
    return index ? graph->states[*index].clip.length : 0;
}

std::string_view Animator::State() const {
    if (!player_.IsBound()) return {};
    return player_.GetAnimation().states[player_.State()].name;
}

float Animator::StateShare() const {
    return player_.IsBound() ? player_.Share() : 0;
}

bool Animator::TakeTransition() {
    const auto holds = [this](const auto& c) { return Holds(c, parameters_[c.parameter].value); };
    const auto fired = [this](const auto& c) { return parameters_[c.parameter].trigger; };
    for (const auto& transition : player_.GetAnimation().states[player_.State()].transitions) {
        const auto& conditions = transition.conditions;
        // With no conditions all_of is true, and the share played alone decides.
        if (player_.Share() < transition.after || !std::ranges::all_of(conditions, holds)) continue;
        // A condition that merely goes on holding doesn't start its state again and again.
        const bool once = transition.after > 0 || std::ranges::any_of(conditions, fired);
        if (transition.to == player_.State() && !once) continue;

        for (const auto& condition : conditions) {
            // Used up only by the transition that is taken; until then the trigger waits.
            if (fired(condition)) parameters_[condition.parameter].value = 0;
        }
        player_.Start(transition.to, transition.fade);
        return true;
    }
    return false;
}

Pace Animator::Advance(float seconds) {
    if (!Prepare()) return Pace::Idle;
    // No time passes, so no transition is taken and justPlayed_ is kept for the next real advance.
    if (seconds == 0) {
        player_.Advance(0);
        return Pace::Busy;
    }
    const bool changed = std::exchange(justPlayed_, false) || TakeTransition();
    const bool steady = !changed && !player_.IsFading();
    // A finished clip rests only after TakeTransition has had its chance, which is how a "then" at
    // share 1 gets taken.
    if (steady && player_.IsOver()) return Pace::Idle;

    // Clips that play once, fades and fresh states run in full even unseen; only a steady loop may
    // slow down or stop.
    const bool mayRest = steady && player_.IsLooping() && unseen != Unseen::Animate;
    const Pace pace = mayRest ? sighting_.GetPace() : Pace::Busy;
    // Leaves before the player moves, so the loop goes on from the same point when seen.
    if (pace == Pace::Unseen && unseen == Unseen::Freeze) return pace;

    const Animation::State& state = player_.GetAnimation().states[player_.State()];
    // A parameter replaces the state's own speed, and the animator's speed multiplies either: 2
    // with a parameter at 0.5 plays at 1.
    const float rate =
        state.speedParameter ? parameters_[*state.speedParameter].value : state.speed;
    player_.Advance(seconds, speed * rate);
    return pace;
}

}  // namespace talvoro
