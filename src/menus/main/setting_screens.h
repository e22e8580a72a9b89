#pragma once

#include "menus/main/menu_screen.h"

namespace talvoro {

class Slider;
struct Picture;

// The master volume follows the slider while the screen is open; only `Confirm` keeps it.
class VolumeToggleGroup : public MenuScreen {
public:
    Ref<Object> volumeObj;
    Ref<Slider> volumeSlider;
    float speed = 1;  // of the slider, while up or down is held

    bool isPress = false;
    bool isNegative = false;
    float systemVolume = 1;  // as it was when the screen opened

    static void Describe(Schema<VolumeToggleGroup>& schema);

    void Execute(Operating op) override;
    void Confirm() override;
    void Close() override;
    void OnEnable() override;
    void OnStart() override;
    void OnTick() override;
    void OnFocus(bool focused) override;
};

// Two buttons, on and off, which left and right also work. Only `Confirm` keeps the choice.
class VibrationToggleGroup : public MenuScreen {
public:
    Ref<Object> vibration;
    Ref<Button> buttonOn;
    Ref<Button> buttonOff;
    const Picture* onSprite = nullptr;  // marks the chosen button
    const Picture* offSprite = nullptr;
    bool isON = true;

    static void Describe(Schema<VibrationToggleGroup>& schema);

    void Execute(Operating op) override;
    void Confirm() override;
    void Close() override { CloseAndHide(vibration); }
    void OnCreate() override;
    void OnEnable() override;

private:
    void Choose(bool on);
};

}  // namespace talvoro
