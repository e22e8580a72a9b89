/*
 * Passes the UI's component types to Register in one call. Graphic is not among them: its Draw is
 * pure virtual, so no object of that type can be made.
 */
#include "engine/components.h"

#include "engine/scene/schema.h"
#include "engine/ui/area.h"
#include "engine/ui/camera_image.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_controls.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/world_canvas.h"

namespace talvoro {

void RegisterEngineUi() {
    Register<Canvas, WorldCanvas, Area, AlphaGroup, Flow, UiImage, CameraImage, UiText>();
    Register<Button, Selector, Toggle, ToggleGroup, Slider, ScrollView, TextField>();
    Register<ControlButton, Joystick, InputHint>();
}

}  // namespace talvoro
