/*
 * Checks how content files are compared with the list made at build time, and what happens when
 * they differ. The fixture makes a small folder, has the build's tool list it and registers it as
 * a root; a test then changes files and reads them. A listed file that is cut, missing or replaced
 * by something else raises DamagedFile, whereas an unlisted file, or one behind the link to the
 * sources, is read as it stands with one line in the log.
 */
#include "engine/core/content.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/core/content_list.h"
#include "engine/core/log.h"

namespace talvoro {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A list that was cut short or changed anywhere is no list, rather than one that lets a damaged
// file through.
TEST(ContentList, ReadsBackWhatWasWrittenAndNothingCutOrChanged) {
    // Takes in the awkward values: a zero, the largest 64-bit number and a name with a space.
    const content::FileList files{{"art/a.webp", {0, 7}}, {"scenes/with space.yaml", {12, ~0ull}}};
    const std::string list = content::WriteList(files);
    EXPECT_EQ(content::ReadList(list), files);
    // Cuts the list at each length, the empty one included, and flips one bit in each byte in
    // turn.
    for (std::size_t size = 0; size < list.size(); ++size) {
        EXPECT_FALSE(content::ReadList(list.substr(0, size))) << size;
        std::string changed = list;
        changed[size] ^= 1;
        EXPECT_FALSE(content::ReadList(changed)) << size;
    }
}

// A content folder listed by the build's own tool, then changed. As in a build, its scenes are a
// link to the sources.
class ListedFolder : public ::testing::Test {
protected:
    ListedFolder() {
        std::string name = fs::temp_directory_path() / "talvoro-test-XXXXXX";
        // mkdtemp fills in the X's within name itself. The content folder lies one level below, so
        // the sources can sit beside it and the destructor can remove both through the parent.
        folder = fs::path(mkdtemp(name.data())) / "content";
        // Comes before the link, because this path runs through the content folder and leaves it
        // in place for the link to be made in.
        Write("../sources/Edited.yaml", "- {name: before}\n");
        fs::create_directory_symlink("../sources", folder / "scenes");
        Write("data/Cut.yaml", "- {name: a}\n- {name: b}\n");
        Write("sound/Gone.ogg", "bytes");
        // The list records the files as they are now; whatever a test writes later differs from
        // it.
        const std::string command = content::ProgramFolder() + "/list_content " + folder.string();
        EXPECT_EQ(std::system(command.c_str()), 0);
        content::AddRoot(folder, "listed");
        SetLogSink([this](LogLevel, std::string_view message) { log.emplace_back(message); });
        SetLogThreshold(LogLevel::Info);
    }
    ~ListedFolder() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        SetLogSink({});
        SetLogThreshold(LogLevel::Warning);
        fs::remove_all(folder.parent_path());
    }

    void Write(const std::string& name, std::string_view bytes) const {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    // Gives the message of a DamagedFile, or "nothing" if the read succeeds. Any other exception
    // passes through and fails the test.
    template <class Read>
    static std::string Failure(Read read) {
        try {
            read();
        } catch (const content::DamagedFile& error) {
            return error.what();
        }
        return "nothing";
    }

    fs::path folder;
    std::vector<std::string> log;
};

TEST_F(ListedFolder, EveryWayOfReadingAFileChecksIt) {
    Write("data/Cut.yaml", "- {name: a}\n");
    const std::string cut = "listed/data/Cut.yaml: damaged: 12 bytes, where the build wrote 24";
    // Exists doesn't compare sizes, so a cut file still counts as there; a listed file that is
    // missing makes it throw instead of answering false.
    EXPECT_TRUE(content::Exists("data/Cut.yaml"));
    EXPECT_EQ(Failure([] { content::ReadYaml("data/Cut.yaml"); }), cut);
    // The doubled slash must lead to the same entry in the list, or the file would pass as an
    // unlisted one.
    EXPECT_EQ(Failure([] { content::ReadText("data//Cut.yaml"); }), cut);
    EXPECT_EQ(Failure([] { content::Locate("data/Cut.yaml"); }), cut);

    fs::remove(folder / "sound/Gone.ogg");
    const std::string gone = "listed/sound/Gone.ogg: missing";
    EXPECT_EQ(Failure([] { content::Exists("sound/Gone.ogg"); }), gone);
    EXPECT_EQ(Failure([] { content::Locate("sound/Gone.ogg"); }), gone);
}

// Refused at once for what it is: nothing waits on a pipe or reads a device.
TEST_F(ListedFolder, WhatIsNoRegularFileInAListedFilesPlaceIsRefusedAtOnce) {
    const fs::path place = folder / "data/Cut.yaml";
    // Opening a pipe that nobody writes to would wait for ever, and /dev/zero never ends, so the
    // kind of file has to be known before it is read.
    const std::function<void()> replacements[] = {
        [&] { ASSERT_EQ(mkfifo(place.c_str(), 0644), 0); },
        [&] { fs::create_directory(place); },
        [&] { fs::create_symlink("/dev/zero", place); },
    };
    const std::string refused = "listed/data/Cut.yaml: it is not a regular file";
    for (const auto& replace : replacements) {
        // Removes whatever the last pass left there, be it a pipe, a folder or a link.
        fs::remove_all(place);
        replace();
        EXPECT_EQ(Failure([] { content::Exists("data/Cut.yaml"); }), refused);
        EXPECT_EQ(Failure([] { content::ReadText("data/Cut.yaml"); }), refused);
        EXPECT_EQ(Failure([] { content::ReadYaml("data/Cut.yaml"); }), refused);
        EXPECT_EQ(Failure([] { content::Locate("data/Cut.yaml"); }), refused);
    }
}

TEST_F(ListedFolder, AListThatIsNoRegularFileStopsEveryReadAtOnce) {
    const fs::path other = folder.parent_path() / "other";
    fs::create_directories(other / "data");
    std::ofstream(other / "data/Other.yaml") << "- {name: other}\n";
    // Here the list itself is the pipe. The yaml file beside it is sound, but can't be read while
    // its list can't.
    ASSERT_EQ(mkfifo((other / content::kListName).c_str(), 0644), 0);
    content::AddRoot(other, "other");
    EXPECT_EQ(Failure([] { content::ReadText("data/Other.yaml"); }),
              "other/hashes.txt: can't be read: it is not a regular file");
}

TEST_F(ListedFolder, AFileThatTheListDoesntKnowIsReadAsItIsAndSaidOnce) {
    Write("data/ByHand.yaml", "- {name: mine}\n");
    EXPECT_EQ(content::ReadText("data/ByHand.yaml"), "- {name: mine}\n");
    EXPECT_EQ(content::ReadYaml("data/ByHand.yaml").Items()[0]["name"].Text(), "mine");
    // Two reads, by two functions, and still a single line in the log.
    EXPECT_THAT(log, ElementsAre(HasSubstr("listed/data/ByHand.yaml is not in the build's list")));
    // Neither there nor listed, as a section of a level may be: simply not there.
    EXPECT_FALSE(content::Exists("data/Nowhere.yaml"));
    EXPECT_FALSE(content::ReadText("data/Nowhere.yaml"));
}

// So that a change to a scene needs no build.
TEST_F(ListedFolder, ASourceReachedThroughTheBuildsLinkIsReadAsItStands) {
    // Written through the link, so it is the file in the sources that changes.
    Write("scenes/Edited.yaml", "- {name: after}\n");
    EXPECT_EQ(content::ReadYaml("scenes/Edited.yaml").Items()[0]["name"].Text(), "after");
    EXPECT_EQ(content::ReadText("scenes/Edited.yaml"), "- {name: after}\n");
    EXPECT_THAT(log, ElementsAre("listed/scenes/Edited.yaml has changed since the build: read as "
                                 "it stands"));
    // Drops what was parsed before, so the answer must come from the disk. Though listed, a file
    // deleted behind the link is simply absent and not reported as damage, unlike one in the
    // folder proper.
    content::ForgetParsed();
    fs::remove(folder / "scenes/Edited.yaml");
    EXPECT_FALSE(content::Exists("scenes/Edited.yaml"));
}

}  // namespace
}  // namespace talvoro
