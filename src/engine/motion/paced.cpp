/*
 * Advances components as often as they ask, from lists that they all share. AdvanceAll empties the
 * busy list and one unseen list into `due` and visits each entry; Visit advances the component and
 * lists it again by the pace it returns. Sighting works out such a pace from whether renderers are
 * visible.
 */
#include "engine/motion/paced.h"

#include <array>

#include "engine/render/renderer.h"

namespace talvoro {
namespace {

constexpr int kUnseenFrames = 6;

}  // namespace

struct Paced::Entry {
    Ref<Component> component;
    Paced* paced;
    unsigned ticket;
};

struct Paced::Lists {
    static Lists& Get() {
        static Lists lists;
        return lists;
    }

    std::vector<Entry> busy;
    std::array<std::vector<Entry>, kUnseenFrames> unseen;  // a frame visits one of these
    std::vector<Entry> due;
};

void Paced::Wake(Component& self) {
    if (pace_ == Pace::Busy) return;
    pace_ = Pace::Busy;
    // An older entry may still wait in an unseen list; the new ticket makes Visit pass over it.
    Lists::Get().busy.push_back({self, this, ++ticket_});
}

void Paced::Visit(const Entry& entry) {
    // The component is tested first, since `paced` is a plain pointer that the entry doesn't keep
    // valid.
    if (!entry.component || entry.paced->ticket_ != entry.ticket) return;
    Paced& paced = *entry.paced;
    const double now = paced.realTime ? Clock::RealNow() : Clock::Now();
    float seconds = paced.realTime ? Clock::RealDelta() : Clock::Delta();
    if (paced.pace_ == Pace::Unseen) seconds = static_cast<float>(now - paced.advancedAt_);
    paced.advancedAt_ = now;

    // Set before Advance, so that a Wake from inside it makes a new entry instead of returning
    // early. A component that isn't running stays idle until it is woken.
    paced.pace_ = Pace::Idle;
    if (!entry.component->IsRunning()) return;
    const Pace next = paced.Advance(seconds);
    if (paced.pace_ == Pace::Busy) return;  // woken meanwhile, and so listed already

    paced.pace_ = next;
    if (next == Pace::Busy) Lists::Get().busy.push_back(entry);
    if (next == Pace::Unseen) {
        Lists::Get().unseen[entry.component.GetHandle().index % kUnseenFrames].push_back(entry);
    }
}

void Paced::AdvanceAll() {
    Lists& lists = Lists::Get();
    for (std::vector<Entry>* list : {&lists.busy, &lists.unseen[Clock::Frame() % kUnseenFrames]}) {
        // Visits add to the busy list, so they work from a copy, and what they add waits for the
        // next frame.
        lists.due.insert(lists.due.end(), list->begin(), list->end());
        list->clear();
    }
    for (const Entry& entry : lists.due) Visit(entry);
    lists.due.clear();
}

void Sighting::Watch(const Object& object) {
    renderers_ = object.GetAllInChildren<Renderer>(Among::All);
}

Pace Sighting::GetPace() {
    // After Refresh, the first call is busy regardless; the second brings the count to 0 and looks
    // at the renderers.
    if (grace_ > 0) --grace_;
    const auto seen = [](Ref<Renderer> renderer) { return renderer && renderer->IsVisible(); };
    const bool busy = grace_ > 0 || renderers_.empty() || std::ranges::any_of(renderers_, seen);
    return busy ? Pace::Busy : Pace::Unseen;
}

bool Sighting::IsOnlyOn(const Object& object) const {
    return std::ranges::all_of(renderers_, [&](Ref<Renderer> renderer) {
        return !renderer || &renderer->Owner() == &object;
    });
}

}  // namespace talvoro
