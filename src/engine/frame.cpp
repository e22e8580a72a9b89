#include "engine/frame.h"

#include "engine/audio/mixer.h"
#include "engine/device/device.h"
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

void StepFrame(float realSeconds, bool draw) {
    Device::BeginFrame();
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

    AdvanceSequences(Wait::Kind::EndOfFrame);
    Life::DestroyPending();
    Mixer::Update();
}

void DrawFrame() {
    DrawCameras();
    DrawOnScreen([](Painter& painter) {
        DrawCanvases(painter);
        Gui::Draw(painter);
    });
}

}  // namespace talvoro
