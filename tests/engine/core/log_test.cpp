/*
 * Has three threads log at once and checks that the sink hears all 60000 messages, none of them
 * mixed.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace talvoro {
namespace {

// The content reader and the save writer log from threads of their own.
TEST(LogTest, ThreadsLoggingAtOnceReachTheSinkOneWholeMessageAtATime) {
    std::vector<std::string> heard;
    // The sink appends without a lock of its own, so the vector stays whole only if the log calls
    // it from one thread at a time.
    SetLogSink([&](LogLevel, std::string_view message) { heard.emplace_back(message); });
    constexpr int kEach = 20000;
    std::vector<std::thread> threads;
    for (const char* name : {"a", "b", "c"}) {
        threads.emplace_back([name] {
            for (int i = 0; i < kEach; ++i) LogWarning(name);
        });
    }
    for (std::thread& thread : threads) thread.join();
    SetLogSink({});

    ASSERT_EQ(heard.size(), 3u * kEach);
    for (const std::string& message : heard) {
        ASSERT_TRUE(message == "a" || message == "b" || message == "c") << message;
    }
}

}  // namespace
}  // namespace talvoro
