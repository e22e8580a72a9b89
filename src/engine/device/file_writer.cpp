// The writer thread behind Files::WriteWholeLater.

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/files.h"
#include "engine/device/replace.h"

namespace talvoro::Files {
namespace {

namespace fs = std::filesystem;

struct Job {
    fs::path file;
    std::string bytes;
};

struct Writer {
    std::mutex mutex;
    std::condition_variable queued;
    std::condition_variable done;
    std::deque<Job> jobs;
    bool writing = false;
    std::set<fs::path> failing;
    std::vector<std::string> unlogged;  // the log is the main thread's
};

void Serve(Writer& writer);

Writer* processWriter = nullptr;
pid_t processOwner = 0;

// A fork waits until the writer is idle, and holds it so while it copies the process: the copy
// must not catch the thread halfway through a write, or through the allocator's locks.
void HoldForFork() {
    if (processOwner != getpid()) return;
    Writer& writer = *processWriter;
    std::unique_lock lock(writer.mutex);
    writer.done.wait(lock, [&] { return writer.jobs.empty() && !writer.writing; });
    lock.release();
}
void LetGoAfterFork() {
    if (processOwner == getpid()) processWriter->mutex.unlock();
}

// This process's writer, made with its thread when `start`. A forked child has none of its
// parent's threads, nor may it trust the locks it copied: it gets a writer of its own. Writers are
// never destroyed, so that a write under way when the program ends can't find its own gone.
Writer* Current(bool start) {
    [[maybe_unused]] static const bool forkHeld =
        pthread_atfork(HoldForFork, LetGoAfterFork, nullptr) == 0;
    if (processOwner != getpid()) {
        if (!start) return nullptr;
        processWriter = new Writer;
        processOwner = getpid();
        std::thread(Serve, std::ref(*processWriter)).detach();
    }
    return processWriter;
}

void Serve(Writer& writer) {
    std::unique_lock lock(writer.mutex);
    for (;;) {
        writer.queued.wait(lock, [&] { return !writer.jobs.empty(); });
        const Job job = std::move(writer.jobs.front());
        writer.jobs.pop_front();
        writer.writing = true;
        lock.unlock();
        const auto failure = Replace(job.file, job.bytes);
        lock.lock();
        writer.writing = false;
        if (!failure) {
            writer.failing.erase(job.file);
        } else if (writer.failing.insert(job.file).second) {
            writer.unlogged.push_back("Can't write " + job.file.string() + ": " + *failure);
        }
        if (writer.jobs.empty()) writer.done.notify_all();
    }
}

void LogEach(const std::vector<std::string>& messages) {
    for (const std::string& message : messages) LogError(message);
}

}  // namespace

void WriteWholeLater(const fs::path& file, std::string bytes) {
    Writer& writer = *Current(true);
    std::vector<std::string> failures;
    {
        const std::lock_guard lock(writer.mutex);
        failures.swap(writer.unlogged);
        const auto waiting = std::ranges::find(writer.jobs, file, &Job::file);
        if (waiting != writer.jobs.end()) {
            waiting->bytes = std::move(bytes);
        } else {
            writer.jobs.push_back({file, std::move(bytes)});
        }
    }
    writer.queued.notify_one();
    LogEach(failures);
}

void FinishWrites() {
    Writer* writer = Current(false);
    if (!writer) return;
    std::vector<std::string> failures;
    {
        std::unique_lock lock(writer->mutex);
        writer->done.wait(lock, [&] { return writer->jobs.empty() && !writer->writing; });
        failures.swap(writer->unlogged);
    }
    LogEach(failures);
}

}  // namespace talvoro::Files
