// The writer thread behind Files::WriteWholeLater.

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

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
    // The last bytes of each file that the disk refused and nothing newer has replaced, until
    // they are queued again.
    std::map<fs::path, std::string> refused;
    std::set<fs::path> failing;  // whose last write failed
};

void Serve(Writer& writer);

// Made together, under `making`.
std::mutex making;
Writer* processWriter = nullptr;
pid_t processOwner = 0;

// glibc's fork already holds malloc's own locks, so a child never finds the allocator halfway.
// What it can find is the writer halfway through a write: the child has no such thread, and the
// job that only the thread could reach shows in the sanitizer's leak report when the child ends.
// So a fork waits until the writer is idle, which costs it the rest of a write under way (5 to
// 90 ms), and holds it so while the process is copied.
void HoldForFork() {
    making.lock();
    if (processOwner != getpid()) return;
    Writer& writer = *processWriter;
    std::unique_lock lock(writer.mutex);
    writer.done.wait(lock, [&] { return writer.jobs.empty() && !writer.writing; });
    lock.release();
}
void LetGoInParent() {
    if (processOwner == getpid()) processWriter->mutex.unlock();
    making.unlock();
}
// The thread that forked is the child's only one, and holds `making` there too. The parent's
// writer stays held: the child makes its own.
void LetGoInChild() {
    making.unlock();
}

// This process's writer, made with its thread when `start`. A forked child has none of its
// parent's threads, nor may it trust the locks it copied: it gets a writer of its own. Writers are
// never destroyed, so that a write under way when the program ends can't find its own gone.
Writer* Current(bool start) {
    [[maybe_unused]] static const bool forkHeld =
        pthread_atfork(HoldForFork, LetGoInParent, LetGoInChild) == 0;
    const std::lock_guard lock(making);
    if (processOwner != getpid()) {
        if (!start) return nullptr;
        processWriter = new Writer;
        processOwner = getpid();
        std::thread(Serve, std::ref(*processWriter)).detach();
    }
    return processWriter;
}

void Queue(Writer& writer, fs::path file, std::string bytes) {
    const auto waiting = std::ranges::find(writer.jobs, file, &Job::file);
    if (waiting != writer.jobs.end()) {
        waiting->bytes = std::move(bytes);
    } else {
        writer.jobs.push_back({std::move(file), std::move(bytes)});
    }
}

// What the disk refused goes after what is queued, unless something newer of the same file is.
void QueueRefused(Writer& writer) {
    for (auto& [file, bytes] : writer.refused) {
        if (std::ranges::find(writer.jobs, file, &Job::file) == writer.jobs.end()) {
            writer.jobs.push_back({file, std::move(bytes)});
        }
    }
    writer.refused.clear();
}

// The log hears once that a file can't be written, and once that it was at last.
void Note(Writer& writer, Job& job, const std::optional<std::string>& failure) {
    if (failure) {
        if (writer.failing.insert(job.file).second) {
            LogError("Can't write " + job.file.string() + ": " + *failure +
                     ". It is tried again until it can be.");
        }
        if (std::ranges::find(writer.jobs, job.file, &Job::file) == writer.jobs.end()) {
            writer.refused[job.file] = std::move(job.bytes);
        }
    } else if (writer.failing.erase(job.file) != 0) {
        LogWarning("Wrote " + job.file.string() + " after all.");
    }
}

void Serve(Writer& writer) {
    std::unique_lock lock(writer.mutex);
    for (;;) {
        writer.queued.wait(lock, [&] { return !writer.jobs.empty(); });
        Job job = std::move(writer.jobs.front());
        writer.jobs.pop_front();
        writer.writing = true;
        lock.unlock();
        const auto failure = Replace(job.file, job.bytes);
        lock.lock();
        writer.writing = false;
        Note(writer, job, failure);
        if (writer.jobs.empty()) writer.done.notify_all();
    }
}

}  // namespace

void WriteWholeLater(const fs::path& file, std::string bytes) {
    Writer& writer = *Current(true);
    {
        const std::lock_guard lock(writer.mutex);
        Queue(writer, file, std::move(bytes));
        QueueRefused(writer);
    }
    writer.queued.notify_one();
}

void WriteRefusedAgain() {
    Writer* writer = Current(false);
    if (!writer) return;
    {
        const std::lock_guard lock(writer->mutex);
        QueueRefused(*writer);
    }
    writer->queued.notify_one();
}

void FinishWrites() {
    Writer* writer = Current(false);
    if (!writer) return;
    std::unique_lock lock(writer->mutex);
    QueueRefused(*writer);
    writer->queued.notify_one();
    writer->done.wait(lock, [&] { return writer->jobs.empty() && !writer->writing; });
}

}  // namespace talvoro::Files
