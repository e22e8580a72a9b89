/*
 * Checks Files against a real file system: limits on reading, whole-file writes through a draft,
 * the removal of drafts left behind and writes done later. Some tests need more than one process,
 * so they fork writers and talk to them through pipes and exit codes. Others watch the order of
 * system calls through the fsync and rename defined here, which note each call while `probing` is
 * set and pass it on to the C library. Writes done later are waited for with FinishWrites before
 * the folder is looked at.
 */
#include "engine/device/files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "support/stage.h"

namespace {

// What the file system was told to do, while `probing`: the tests' own fsync and rename stand in
// front of the C library's.
bool probing = false;
std::vector<std::string> calls;

// Linux shows each open descriptor as a link to its file, which turns fsync's bare number into a
// path that can be compared.
std::string PathOf(int descriptor) {
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor)).string();
}

}  // namespace

extern "C" int fsync(int descriptor) {
    // RTLD_NEXT finds the next definition after this one, the C library's. Calling fsync by name
    // here would call this function again.
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (probing) calls.push_back("sync " + PathOf(descriptor));
    return real(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto real =
        reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    if (probing) calls.push_back("rename " + std::string(to));
    return real(from, to);
}

namespace talvoro {
namespace {

namespace fs = std::filesystem;
using Status = Files::FileRead::Status;

class FilesTest : public Stage {
protected:
    FilesTest() { fs::create_directories(folder); }

    std::vector<std::string> FolderList() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no set order, so the names are sorted to compare with a fixed
        // list.
        std::ranges::sort(names);
        return names;
    }

    const std::string folder = saveFolder + "/files";  // the game keeps its preferences beside it
};

TEST_F(FilesTest, AFileLargerThanTheLimitIsRefusedUnreadAndOthersSayWhyTheyCantBeRead) {
    constexpr size_t kLimit = 1000;
    const fs::path file = folder + "/record";
    const std::pair<std::uintmax_t, Status> sizes[] = {
        {0, Status::Read},
        {kLimit, Status::Read},
        {kLimit + 1, Status::TooLarge},
        {std::uintmax_t{100} << 30, Status::TooLarge},  // 100 GiB, of nothing but zeros
    };
    for (const auto& [size, status] : sizes) {
        // Made anew for each size. Growing an empty file fills it with zeros without storing them,
        // so the 100 GiB case takes next to no disk.
        fs::remove(file);
        std::ofstream(file).close();
        fs::resize_file(file, size);
        const Files::FileRead found = Files::ReadUpTo(file, kLimit);
        EXPECT_EQ(found.status, status) << size;
        EXPECT_EQ(found.bytes.size(), status == Status::Read ? size : 0) << size;
    }

    EXPECT_EQ(Files::ReadUpTo(folder + "/none", kLimit).status, Status::Missing);
    const fs::path directory = folder + "/folder";
    fs::create_directory(directory);
    const fs::path pipe = folder + "/pipe";
    // Opening a pipe to read normally waits for a writer, and none comes here: ReadUpTo has to
    // refuse it without hanging.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    for (const fs::path& unreadable : {directory, pipe}) {
        const Files::FileRead found = Files::ReadUpTo(unreadable, kLimit);
        EXPECT_EQ(found.status, Status::Unreadable) << unreadable;
        EXPECT_FALSE(found.cause.empty());
    }
}

// So that a start from another folder finds the same saves.
TEST_F(FilesTest, WithNeitherHomeNorDataHomeSetTheDataGoesToTheHomeOfTheUser) {
    const passwd* user = getpwuid(getuid());
    ASSERT_TRUE(user);
    const fs::path expected = fs::path(user->pw_dir) / ".local/share/talvoro/data";
    // Copied into strings, because the pointers from getenv may not outlive the changes to the
    // environment below.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string dataHome = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    const fs::path found = Files::DefaultDataDirectory();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    EXPECT_EQ(found, expected);
}

// If the rename reached the disk before the draft's bytes, a power cut could leave the file's name
// on missing or partial content. Syncing the folder afterwards makes the rename itself last.
TEST_F(FilesTest, TheDraftIsOnTheDiskBeforeItIsRenamedAndTheRenameAfter) {
    const fs::path file = folder + "/Save/record";
    Files::FinishWrites();  // the game's own, which would be heard too
    probing = true;
    ASSERT_TRUE(Files::WriteWhole(file, "whole"));
    probing = false;
    // Stops the test here on a wrong count, since the lines below index into `calls`.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls[0].starts_with("sync " + file.string() + ".tmp.")) << calls[0];
    EXPECT_EQ(calls[1], "rename " + file.string());
    EXPECT_EQ(calls[2], "sync " + file.parent_path().string());
    EXPECT_EQ(FolderList(), std::vector<std::string>{"Save"});
}

TEST_F(FilesTest, TwoCopiesWritingOneFileLoseNoWriteAndTheLastWholeOneWins) {
    const fs::path file = folder + "/record";
    // The versions differ in letter and in length, so a mixed or cut file equals neither.
    const std::string versions[] = {std::string(20000, 'a'), std::string(30000, 'b')};
    pid_t writers[2];
    for (int copy = 0; copy < 2; ++copy) {
        writers[copy] = fork();
        ASSERT_GE(writers[copy], 0);
        if (writers[copy] == 0) {
            int failed = 0;
            for (int write = 0; write < 300; ++write)
                failed += !Files::WriteWhole(file, versions[copy]);
            // _exit leaves without running the clean-up that the child copied from the test
            // process. An exit code keeps 8 bits, so 256 failures would read as 0 without the cap.
            _exit(std::min(failed, 100));
        }
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writes failed: " << status;
    }
    const auto last = Files::Read(file);
    EXPECT_TRUE(last == versions[0] || last == versions[1]);
    // A draft left by either writer would show up here as a second name.
    EXPECT_EQ(FolderList(), std::vector<std::string>{"record"});
}

// In a PID namespace a new start may have the process ID of the one that left a draft: only a
// draft that a live writer holds is kept.
TEST_F(FilesTest, OnlyDraftsThatNoLiveWriterHoldsAreRemoved) {
    const std::string mine = std::to_string(getpid());
    // The flag says whether the file should still be there afterwards. Drafts with this process's
    // own ID go too, as nobody holds them, while "C.dat.tmp.x.1" doesn't have the form of a
    // draft's name and stays.
    const std::pair<std::string, bool> drafts[] = {
        {"A.dat.tmp.0123456789abcdef.4", true},  // held by a writer, below
        {"A.dat.tmp." + mine + ".1", false},
        {"B.dat.tmp.fedcba9876543210.0", false},
        {"preferences.tmp." + mine + ".7", false},
        {"B.dat.tmp", false},
        {"C.dat", true},
        {"C.dat.tmp.x.1", true},
    };
    for (const auto& [name, kept] : drafts) std::ofstream(folder + "/" + name) << name;

    // `held` brings the child's word that it has the lock. Nothing is ever written to `finished`:
    // the child waits on it until the parent closes its end.
    int held[2];
    int finished[2];
    ASSERT_EQ(pipe(held), 0);
    ASSERT_EQ(pipe(finished), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // The child's copy of the writing end has to go, or its read below would never come to the
        // end of the pipe.
        close(finished[1]);
        const int draft = open((folder + "/" + drafts[0].first).c_str(), O_WRONLY);
        // The lock lasts while the child keeps the draft open, which is until it exits.
        char done = flock(draft, LOCK_EX) == 0 ? 'y' : 'n';
        if (write(held[1], &done, 1) != 1 || read(finished[0], &done, 1) < 0) _exit(1);
        _exit(0);
    }
    char locked = 0;
    // Waits for the lock to be taken. Without this the removal could run first and find the draft
    // unheld.
    ASSERT_EQ(read(held[0], &locked, 1), 1);
    ASSERT_EQ(locked, 'y');

    Files::RemoveStrayDrafts(folder);
    // Closed before the wait, as the child exits only once its read ends. The other way round,
    // both would wait for ever.
    close(finished[1]);
    waitpid(writer, nullptr, 0);
    for (const auto& [name, kept] : drafts) {
        EXPECT_EQ(fs::exists(folder + "/" + name), kept) << name;
    }
}

// Tried again at the next write of any file, when asked, and when waited for, until it lands.
TEST_F(FilesTest, AWriteThatTheDiskRefusedLandsOnceTheDiskTakesWritesAgain) {
    const fs::path blocked = folder + "/Save";  // a file, where the folder should be
    const fs::path record = blocked / "record";
    std::ofstream(blocked).close();
    // Puts a real folder where the file stood, after which a write to `record` can succeed.
    const auto unblock = [&] {
        fs::remove(blocked);
        fs::create_directory(blocked);
    };

    Files::WriteWholeLater(record, "1");
    Files::FinishWrites();
    ASSERT_FALSE(fs::exists(record));
    unblock();
    Files::WriteWholeLater(folder + "/other", "other");  // another file's write
    Files::FinishWrites();
    EXPECT_EQ(Files::Read(record), "1");

    fs::remove_all(blocked);
    std::ofstream(blocked).close();
    // Both are refused, and the later one has to win: trying "2" again after "3" would bring back
    // old content.
    Files::WriteWholeLater(record, "2");
    Files::WriteWholeLater(record, "3");
    Files::FinishWrites();
    unblock();
    Files::WriteRefusedAgain();  // as a scene load does, without waiting
    // Looks for up to 5 seconds, 500 times 10 ms. FinishWrites would try the write again itself
    // and so hide whether WriteRefusedAgain had done it.
    for (int wait = 0; wait < 500 && Files::Read(record) != "3"; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Files::Read(record), "3");

    fs::remove_all(blocked);
    std::ofstream(blocked).close();
    Files::WriteWholeLater(record, "4");
    Files::FinishWrites();
    unblock();
    Files::FinishWrites();  // as quitting does
    EXPECT_EQ(Files::Read(record), "4");

    // Once that it failed and once that it landed, each time.
    const auto count = [&](std::string_view start) {
        return std::ranges::count_if(log, [&](const std::string& line) {
            return line.starts_with(start) && line.find(record.string()) != line.npos;
        });
    };
    // Three rounds give three lines of each kind, although the second round had two writes refused
    // and writes are tried more than once.
    EXPECT_EQ(count("Can't write"), 3);
    EXPECT_EQ(count("Wrote"), 3);
}

TEST_F(FilesTest, LaterWritesKeepTheirOrderAndAreDoneWhenWaitedFor) {
    for (int version = 0; version < 50; ++version) {
        Files::WriteWholeLater(folder + "/A", "A" + std::to_string(version));
        Files::WriteWholeLater(folder + "/B", "B" + std::to_string(version));
    }
    Files::FinishWrites();
    // Two files take turns in the queue. Only the last version of each is checked, so versions
    // between may be skipped but not land late.
    EXPECT_EQ(Files::Read(folder + "/A"), "A49");
    EXPECT_EQ(Files::Read(folder + "/B"), "B49");
    EXPECT_EQ(FolderList(), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace talvoro
