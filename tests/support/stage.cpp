/*
 * Sets up and tears down the game around a test and drives it frame by frame. The constructor
 * prepares the save folder, content and log before it creates the game; all stepping then goes
 * through one method with a fixed frame length.
 */
#include "support/stage.h"

#include <filesystem>

#include "engine/device/files.h"
#include "engine/frame.h"
#include "engine/scene/codec.h"

namespace talvoro {

Stage::Stage() {
    std::string folder = std::filesystem::temp_directory_path() / "talvoro-test-XXXXXX";
    // mkdtemp fills in the X's in place, hence the writable buffer. The data directory is one
    // level below, so the destructor removes its parent.
    saveFolder = std::string(mkdtemp(folder.data())) + "/data";
    Files::SetDataDirectory(saveFolder);
    content::AddRoot(content::ProgramFolder() + "/test_content", "tests");
    SetLogSink([this](LogLevel, std::string_view message) { log.emplace_back(message); });
    SetLogThreshold(LogLevel::Info);
    game.emplace(1);
}

Stage::~Stage() {
    // The game goes first, while the log sink and the save folder are still there for it.
    game.reset();
    SetLogSink({});
    SetLogThreshold(LogLevel::Warning);
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(saveFolder).parent_path(), ignored);
}

void Stage::Load(const std::string& yaml, const std::string& sceneName) {
    const Node text = Node::Parse(yaml, "test");
    LoadSceneNow(sceneName, text.IsList() ? Node::Map({{"children", text}}) : text);
}

void Stage::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepFrame(frameSeconds);
}

void Stage::Play(float seconds) {
    // Rounds to whole frames: at 1/60, 0.02 s is 1.2 frames and steps one.
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

float Stage::PlayUntil(const std::function<bool()>& done, float limit) {
    float seconds = 0;
    for (int frames = 1; !done(); ++frames) {
        if (seconds >= limit) {
            ADD_FAILURE() << "still waiting after " << limit << " s";
            break;
        }
        Step();
        // Multiplied rather than summed, so that rounding errors don't add up.
        seconds = static_cast<float>(frames) * frameSeconds;
    }
    return seconds;
}

Object& Stage::At(const std::string& reference) {
    // An empty root to start from, so that the search treats every real root alike.
    const Ref<Object> start = Object::Create();
    Object& found = Reading{start.Get()}.FindObject(Node::Scalar(reference));
    start->DestroyNow();
    return found;
}

bool Stage::Logged(std::string_view text) const {
    return std::ranges::any_of(
        log, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace talvoro
