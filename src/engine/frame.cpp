/*
 * Turns the time of a drawn frame into game frames, runs them and draws the outcome. PlayFrame
 * lets GameFrames say how many are due, while StepFrame runs one of whatever length it is given;
 * both add to the same tally of drawn frames. RunFrame holds the order in which input, steps,
 * ticks, motion and drawing follow one another.
 */
#include "engine/frame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/game_frames.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/motion/paced.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/drawing.h"
#include "engine/scene/life.h"
#include "engine/scene/scheduler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/gui.h"
#include "engine/ui/pointer.h"

namespace talvoro {
namespace {

GameFrames gameFrames;
DrawnFrames drawn;

// A time that isn't finite adds a frame but no seconds, and a negative one adds 0, so the sum
// can't fall or turn into NaN.
void BeginDrawnFrame(float seconds) {
    ++drawn.count;
    if (std::isfinite(seconds)) drawn.seconds += std::max(seconds, 0.0f);
}

// `inputUntil` is the end of the game frame, in seconds after the end of the drawn frame before.
void RunFrame(float realSeconds, double inputUntil, bool draw) {
    Device::BeginFrame(inputUntil);
    DispatchUiInput();
    Clock::BeginFrame(realSeconds);
    AdvanceSceneLoads();

    while (Clock::NextStep()) {
        Life::RunPhase(Hook::Step, &Component::OnStep);
        StepPhysics();
        AdvanceSequences(Wait::Kind::Step);
    }
    ShowBodies(Clock::StepFraction());

    Life::RunPhase(Hook::Tick, &Component::OnTick);
    AdvanceSequences(Wait::Kind::Frame);
    AdvanceCalls();

    AdvanceTweens();
    Paced::AdvanceAll();
    Life::RunPhase(Hook::Animate, &Component::OnAnimate);
    Life::RunPhase(Hook::LateTick, &Component::OnLateTick);

    UpdateVisibility();
    Gui::Clear();
    Life::RunPhase(Hook::Overlay, &Component::OnOverlay);
    if (draw) DrawFrame();

    // After drawing, so that a sequence waiting for the end of the frame resumes with the picture
    // made; what it destroys can still go in the DestroyPending below.
    AdvanceSequences(Wait::Kind::EndOfFrame);
    Life::DestroyPending();
    Mixer::Update();
}

}  // namespace

void StepFrame(float realSeconds, bool draw) {
    BeginDrawnFrame(realSeconds);
    // The infinite bound leaves no input event too late for this one frame.
    RunFrame(realSeconds, std::numeric_limits<double>::infinity(), draw);
}

void PlayFrame(float seconds, bool draw) {
    BeginDrawnFrame(seconds);
    const int count = gameFrames.Take(seconds);
    for (int frame = 1; frame <= count; ++frame) {
        // With a count of 3, frames 1 and 2 run undrawn and frame 3 draws.
        RunFrame(kGameFrame, gameFrames.End(frame), draw && frame == count);
    }
    // No game frame was due, so the picture is drawn again from the state that the last one left.
    if (draw && count == 0) DrawFrame();
    Input::EndDrawnFrame(std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0, gameFrames.Length());
}

double UnrunTime() {
    return gameFrames.Carry();
}

DrawnFrames DrawnSoFar() {
    return drawn;
}

void DrawFrame() {
    DrawCameras();
    DrawOnScreen([](Painter& painter) {
        DrawCanvases(painter);
        Gui::Draw(painter);
    });
    TidyAfterDrawing();
}

}  // namespace talvoro
