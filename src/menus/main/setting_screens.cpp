/*
 * Lets the player try a volume or a vibration setting before keeping it. The volume screen loads
 * the stored volume into its slider, moves the slider while a key is held, and passes each change
 * to the mixer through a listener; confirming saves the value, and closing puts the old one back.
 * The vibration screen holds the choice in `isON`, mirrors it in two button pictures, and writes
 * it to the preferences on confirming.
 */
#include "menus/main/setting_screens.h"

#include "engine/audio/mixer.h"
#include "engine/device/preferences.h"
#include "engine/render/codecs.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "framework/audio/volume_setting.h"

namespace talvoro {

void VolumeToggleGroup::Describe(Schema<VolumeToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("volumeObj", &VolumeToggleGroup::volumeObj);
    schema.Field("volumeSlider", &VolumeToggleGroup::volumeSlider).Required();
    schema.Field("speed", &VolumeToggleGroup::speed);
}

void VolumeToggleGroup::OnEnable() {
    MenuScreen::OnEnable();
    isPress = false;  // the screen may have closed with the key still down
    volumeSlider->SetValue(VolumeSetting::GetVolume());
    // Read back from the slider, so that `Close` restores the value as the slider holds it.
    systemVolume = volumeSlider->Value();
}

void VolumeToggleGroup::OnStart() {
    MenuScreen::OnStart();
    volumeSlider->onChanged.Listen(*this,
                                   [this] { Mixer::SetMasterVolume(volumeSlider->Value()); });
}

void VolumeToggleGroup::OnTick() {
    if (!isPress) return;
    // Scaled by the frame time: with a speed of 1, holding the key for half a second moves the
    // value by 0.5.
    volumeSlider->SetValue(volumeSlider->Value() + Clock::Delta() * (isNegative ? -speed : speed));
}

void VolumeToggleGroup::OnFocus(bool focused) {
    // A key let go while the focus is elsewhere may never report its release, and the slider would
    // run on.
    if (!focused) isPress = false;
}

void VolumeToggleGroup::Execute(Operating op) {
    switch (op) {
        case Operating::up:
        case Operating::down:
            isPress = true;
            isNegative = op == Operating::down;
            return;
        case Operating::upReleased:
        case Operating::downReleased:
            isPress = false;
            return;
        // Swallowed, so that cancel doesn't reach MenuScreen; esc still does, through the default
        // case.
        case Operating::cancel:
            return;
        default:
            return MenuScreen::Execute(op);
    }
}

void VolumeToggleGroup::Confirm() {
    VolumeSetting::SetVolumeAndSave(volumeSlider->Value());
    CloseAndHide(volumeObj);
}

void VolumeToggleGroup::Close() {
    Mixer::SetMasterVolume(systemVolume);
    CloseAndHide(volumeObj);
}

void VibrationToggleGroup::Describe(Schema<VibrationToggleGroup>& schema) {
    schema.Extends<BaseToggleGroup>();
    schema.Field("vibration", &VibrationToggleGroup::vibration);
    schema.Field("buttonOn", &VibrationToggleGroup::buttonOn).Required();
    schema.Field("buttonOff", &VibrationToggleGroup::buttonOff).Required();
    schema.Field("onSprite", &VibrationToggleGroup::onSprite).Required();
    schema.Field("offSprite", &VibrationToggleGroup::offSprite).Required();
}

void VibrationToggleGroup::OnCreate() {
    buttonOn->onClick.Listen(*this, [this] { Choose(true); });
    buttonOff->onClick.Listen(*this, [this] { Choose(false); });
}

void VibrationToggleGroup::OnEnable() {
    MenuScreen::OnEnable();
    // With nothing stored the setting counts as on; a stored value other than 1 counts as off.
    Choose(Preferences::GetInt(PreferenceKey::Vibration, 1) == 1);
}

void VibrationToggleGroup::Choose(bool on) {
    isON = on;
    buttonOn->Get<UiImage>()->picture = on ? onSprite : offSprite;
    buttonOff->Get<UiImage>()->picture = on ? offSprite : onSprite;
}

void VibrationToggleGroup::Execute(Operating op) {
    if (op != Operating::left && op != Operating::right) return MenuScreen::Execute(op);
    // Left always means on and right always off, so pressing the same side twice changes nothing.
    Choose(op == Operating::left);
    ChangeStatus();
}

void VibrationToggleGroup::Confirm() {
    Preferences::SetInt(PreferenceKey::Vibration, isON ? 1 : 0);
    Close();
}

}  // namespace talvoro
