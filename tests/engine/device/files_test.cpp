#include "engine/device/files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/stage.h"

namespace {

// What the file system was told to do, while `probing`: the tests' own fsync and rename stand in
// front of the C library's.
bool probing = false;
std::vector<std::string> calls;

std::string PathOf(int descriptor) {
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor)).string();
}

}  // namespace

extern "C" int fsync(int descriptor) {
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
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    for (const fs::path& unreadable : {directory, pipe}) {
        const Files::FileRead found = Files::ReadUpTo(unreadable, kLimit);
        EXPECT_EQ(found.status, Status::Unreadable) << unreadable;
        EXPECT_FALSE(found.cause.empty());
    }
}

TEST_F(FilesTest, TheDraftIsOnTheDiskBeforeItIsRenamedAndTheRenameAfter) {
    const fs::path file = folder + "/Save/record";
    Files::FinishWrites();  // the game's own, which would be heard too
    probing = true;
    ASSERT_TRUE(Files::WriteWhole(file, "whole"));
    probing = false;
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls[0].starts_with("sync " + file.string() + ".tmp.")) << calls[0];
    EXPECT_EQ(calls[1], "rename " + file.string());
    EXPECT_EQ(calls[2], "sync " + file.parent_path().string());
    EXPECT_EQ(FolderList(), std::vector<std::string>{"Save"});
}

TEST_F(FilesTest, TwoCopiesWritingOneFileLoseNoWriteAndTheLastWholeOneWins) {
    const fs::path file = folder + "/record";
    const std::string versions[] = {std::string(20000, 'a'), std::string(30000, 'b')};
    pid_t writers[2];
    for (int copy = 0; copy < 2; ++copy) {
        writers[copy] = fork();
        ASSERT_GE(writers[copy], 0);
        if (writers[copy] == 0) {
            int failed = 0;
            for (int write = 0; write < 300; ++write)
                failed += !Files::WriteWhole(file, versions[copy]);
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
    EXPECT_EQ(FolderList(), std::vector<std::string>{"record"});
}

TEST_F(FilesTest, OnlyDraftsThatNothingWillFinishAreRemoved) {
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string mine = std::to_string(getpid());
    const std::pair<std::string, bool> drafts[] = {
        {"A.dat.tmp." + std::to_string(gone) + ".0", false},
        {"A.dat.tmp." + mine + ".1", true},
        {"B.dat.tmp", true},  // an older build's, that may be writing it now
        {"C.dat.tmp", false},
        {"C.dat", true},
        {"C.dat.tmp.x.1", true},
    };
    for (const auto& [name, kept] : drafts) std::ofstream(folder + "/" + name) << name;
    const auto minutesAgo = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    fs::last_write_time(folder + "/C.dat.tmp", minutesAgo);

    Files::RemoveStrayDrafts(folder);
    for (const auto& [name, kept] : drafts) {
        EXPECT_EQ(fs::exists(folder + "/" + name), kept) << name;
    }
}

TEST_F(FilesTest, LaterWritesKeepTheirOrderAndAreDoneWhenWaitedFor) {
    for (int version = 0; version < 50; ++version) {
        Files::WriteWholeLater(folder + "/A", "A" + std::to_string(version));
        Files::WriteWholeLater(folder + "/B", "B" + std::to_string(version));
    }
    Files::FinishWrites();
    EXPECT_EQ(Files::Read(folder + "/A"), "A49");
    EXPECT_EQ(Files::Read(folder + "/B"), "B49");
    EXPECT_EQ(FolderList(), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace talvoro
