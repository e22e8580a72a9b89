/*
 * Sets the device up from the options, makes a Game on it and moves it on by hand. Step and
 * StepGameFrame choose how many seconds to play, and Advance plays them off the window or shows a
 * whole frame in it. frameDone_ adds up the parts of a drawn frame, and an open trace gets its
 * line once the frame is complete.
 */
#include "playthrough.h"

#include <cstdlib>

#include "engine/app/main_loop.h"
#include "engine/audio/mixer.h"
#include "engine/core/content.h"
#include "engine/core/game_frames.h"
#include "engine/device/files.h"
#include "engine/device/surface.h"
#include "engine/device/window.h"
#include "engine/frame.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "fields.h"
#include "framework/game/scene_name.h"
#include "framework/save/data_store.h"
#include "framework/save/storage_load_and_save.h"

namespace talvoro {
namespace {

constexpr float kLongestLoad = 60;  // seconds

std::filesystem::path MakeScratchFolder() {
    std::string path = std::filesystem::temp_directory_path() / "talvoro-XXXXXX";
    // mkdtemp writes the real name over the X's, so it needs a string it may change.
    if (!mkdtemp(path.data())) throw DeviceError("can't make a temporary folder");
    return path;
}

}  // namespace

Playthrough::Playthrough(const PlaytestOptions& options) : options_(options), pacer_(options.fps) {
    if (!options.trace.empty()) {
        trace_.open(options.trace);
        if (!trace_) throw UsageError("can't write " + options.trace);
    }
    Display::SetNativeSize(options.size);
    if (options.show) {
        Window::Open(kGameTitle, options.size);
        Mixer::Open();
    }
    Device::OverrideSystemLanguage(options.language);
    Device::OverrideNetwork(true);
    content::AddRoot(content::ProgramFolder() + "/test_content", "tests");

    // scratch_ stays empty when the options name a folder, which keeps the destructor from
    // deleting that one.
    if (options.saves.empty()) scratch_ = MakeScratchFolder();
    Files::SetDataDirectory(scratch_.empty() ? std::filesystem::path(options.saves)
                                             : scratch_ / "data");
    if (options.difficulty)
        DataStore::Write(SaveKey::GameDifficult, GameDifficultInfo{*options.difficulty});
    game_ = std::make_unique<Game>(options.seed);
}

Playthrough::~Playthrough() {
    // The game goes first, while its data folder still exists.
    game_.reset();
    std::error_code ignored;
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ignored);
}

void Playthrough::BeginIn(const std::string& scene, int checkpoint) {
    if (!SceneExists(scene)) throw PlayFailure("there is no such scene");
    StorageLoadAndSave::SetNextSaveID(scene, checkpoint);
    LoadSceneNow(SceneName::Loading);
    for (int left = FramesIn(kLongestLoad); ActiveScene().Name() != scene; --left) {
        if (left == 0) throw PlayFailure("the scene never opened");
        Step();
    }
}

void Playthrough::Step() {
    Advance(FrameLeft());
}

void Playthrough::StepGameFrame() {
    // With game frames of 1/60 s and 30 drawn frames a second, two calls fill one drawn frame.
    Advance(options_.show ? FrameLeft() : std::min(FrameLeft(), kGameFrame - UnrunTime()));
}

void Playthrough::Advance(double seconds) {
    // After a quit no time passes, so a loop that waits for game time needs its own way out.
    if (Device::IsQuitRequested()) return;
    // Waiting here keeps the pause out of what aroundFrame times.
    if (options_.show) pacer_.WaitForFrame();
    const auto frame = [&] {
        if (options_.show) return ShowFrame(FrameSeconds());
        PlayFrame(static_cast<float>(seconds), drawn);
        if (drawn) FinishDrawing();
    };
    if (aroundFrame) {
        aroundFrame(frame);
    } else {
        frame();
    }
    frameDone_ += seconds;
    // Parts may add up to slightly less than a frame; without the margin a sliver would be left to
    // play as one more step.
    if (frameDone_ < FrameSeconds() - kRounding) return;
    frameDone_ = 0;
    if (trace_.is_open()) trace_ << FieldsAsJson() << '\n';
}

int Playthrough::FramesIn(float seconds) const {
    return static_cast<int>(std::lround(seconds * options_.fps));
}

void Playthrough::Shoot(const std::filesystem::path& file) {
    DrawFrame();
    if (!Surface::Save(file)) throw PlayFailure("can't write " + file.string());
}

}  // namespace talvoro
