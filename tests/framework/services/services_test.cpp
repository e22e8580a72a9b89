/*
 * Checks the notice shown while the network is gone and a repeating vibration pattern, both
 * through the simulated device.
 */
#include "engine/device/device.h"
#include "framework/services/vibrate.h"
#include "framework/ui/ui_input_manager.h"
#include "support/stage.h"

namespace talvoro {
namespace {

using Services = Stage;

TEST_F(Services, TheNetworkNoticeClosesOnlyOnceTheNetworkIsBack) {
    Device::OverrideNetwork(false);
    Load(R"(
- name: Notice
  NetworkAvailable: {canvasObj: ., pressA: ./prompt, netUnworkAvailable: ./text}
  children: [{name: prompt, UiImage: {}}, {name: text, UiText: {}}])");
    UIInputManager& panels = UIInputManager::Instance();
    Step();
    // While the network is down, this press must leave the notice open; the same press closes it
    // once a step has seen the network return.
    panels.Execute(Operating::pressUp);
    EXPECT_TRUE(At("Notice/text").IsActive());
    EXPECT_FALSE(At("Notice/prompt").IsActive());

    Device::OverrideNetwork(true);
    Step();
    EXPECT_FALSE(At("Notice/text").IsActive());
    EXPECT_TRUE(At("Notice/prompt").IsActive());
    panels.Execute(Operating::pressUp);
    EXPECT_FALSE(At("Notice").IsActive());
    EXPECT_EQ(panels.GetInputStackCount(), 0);
    EXPECT_FALSE(panels.canInput);
}

TEST_F(Services, AVibrationPatternRepeatsUntilCancelled) {
    Load("[{name: Motor, Vibrate: {}}]");
    At<Vibrate>("Motor").DoVibrate({0, 100, 900, 100}, 2);
    Play(2.5f);
    At<Vibrate>("Motor").CancelVibrate();
    Play(2);
    // The pattern alternates pauses and pulses in milliseconds and repeats from index 2. Pulses
    // start at 0, 1 and 2 seconds, and after the cancel none follows.
    EXPECT_EQ(Device::VibrationCount(), 3);
}

}  // namespace
}  // namespace talvoro
