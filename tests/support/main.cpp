// The game keeps state in statics, so each test runs in a process of its own, as ctest runs them.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

class OneTestAProcess : public testing::EmptyTestEventListener {
    void OnTestIterationStart(const testing::UnitTest& tests, int /*iteration*/) override {
        if (tests.test_to_run_count() <= 1) return;
        std::fprintf(stderr,
                     "%d tests chosen, but each must run in a process of its own: run them through "
                     "ctest (ctest --test-dir build -R PATTERN), or one with "
                     "--gtest_filter=SUITE.NAME\n",
                     tests.test_to_run_count());
        std::exit(2);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneTestAProcess);
    return RUN_ALL_TESTS();
}
