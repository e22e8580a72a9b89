#include "engine/scene/scheduler.h"

namespace talvoro {
namespace {

// A running sequence or a delayed call. It is only marked when it ends and is swept up later,
// since it may be the very thing that is running.
struct Job {
    std::uint64_t id;
    Ref<Component> owner;
    std::string name;
    bool stopped = false;

    Sequence sequence;

    std::function<void()> call;
    double due = 0;
    float period = -1;  // below 0: once

    bool IsOver() const { return stopped || !owner || (!call && sequence.IsDone()); }
};

using Jobs = std::vector<std::unique_ptr<Job>>;

// Never freed: ending a sequence at exit would run code of a game that is no longer there.
Jobs& sequences = *new Jobs;
Jobs& calls = *new Jobs;
std::uint64_t lastId = 0;

Job& Add(Jobs& jobs, Component& owner, std::string_view name) {
    return *jobs.emplace_back(std::make_unique<Job>(Job{++lastId, owner, std::string(name)}));
}

// Jobs added on the way wait for the next round.
template <class Action>
void Advance(Jobs& jobs, Action action) {
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
        if (!jobs[i]->IsOver()) action(*jobs[i]);
    }
}

// What a job holds is let go only after the list is whole again, as that too may start jobs.
void Sweep(Jobs& jobs) {
    Jobs over;
    for (auto& job : jobs) {
        if (job->IsOver()) over.push_back(std::move(job));
    }
    std::erase(jobs, nullptr);
}

template <class Test>
void StopIf(Jobs& jobs, Test test) {
    for (const auto& job : jobs) {
        if (job->owner && test(*job)) job->stopped = true;
    }
}

Job* Find(std::uint64_t id) {
    for (const Jobs* jobs : {&sequences, &calls}) {
        const auto found =
            std::ranges::lower_bound(*jobs, id, {}, [](const auto& job) { return job->id; });
        if (found != jobs->end() && (*found)->id == id) return found->get();
    }
    return nullptr;
}

}  // namespace

void AdvanceSequences(Wait::Kind phase) {
    Advance(sequences, [phase](Job& job) {
        if (job.owner->Owner().IsActive()) {
            job.sequence.Advance(phase);
        } else if (phase == Wait::Kind::Frame) {
            job.sequence.Postpone(Clock::Delta(), Clock::RealDelta());
        }
    });
    if (phase == Wait::Kind::EndOfFrame) Sweep(sequences);
}

void AdvanceCalls() {
    Advance(calls, [](Job& job) {
        if (job.owner->Owner().IsSuspended()) {
            job.due += Clock::Delta();
        } else if (Clock::Delta() > 0 && Clock::Now() >= job.due - 1e-5) {
            job.due += job.period;
            job.stopped = job.period < 0;
            job.call();
        }
    });
    Sweep(calls);
}

void EndInactiveSequences() {
    StopIf(sequences, [](const Job& job) {
        const Object& object = job.owner->Owner();
        return !object.IsActive() && !object.IsSuspended();
    });
}

bool Task::IsRunning() const {
    const Job* job = Find(id_);
    return job && !job->IsOver();
}

void Task::Stop() const {
    if (Job* job = Find(id_)) job->stopped = true;
}

Task Component::Run(Sequence sequence, std::string_view name) {
    if (!IsAlive() || !Owner().IsActive()) return {};
    Job& job = Add(sequences, *this, name);
    job.sequence = std::move(sequence);
    job.sequence.Begin();
    return Task(job.id);
}

void Component::StopSequence(std::string_view name) {
    StopIf(sequences, [&](const Job& job) { return job.owner.Get() == this && job.name == name; });
}

void Component::StopSequences() {
    StopIf(sequences, [&](const Job& job) { return job.owner.Get() == this; });
}

Task Component::After(float seconds, std::function<void()> call) {
    return Every(seconds, -1, std::move(call));
}

Task Component::Every(float first, float period, std::function<void()> call) {
    Job& job = Add(calls, *this, "");
    job.call = std::move(call);
    job.due = Clock::Now() + first;
    job.period = period;
    return Task(job.id);
}

}  // namespace talvoro
