/*
 * Translates SDL events into calls to Input's feeding functions. Handle sorts the events by type;
 * whatever stands for a control passes through Hold, which joins all the sources that can hold the
 * same one, while mouse and touch positions go through ToPicture and are fed as fingers. `pads`,
 * `holders` and `mouseDown` last from one event to the next, so events must come in the order in
 * which they happened.
 */
#include "engine/device/sdl_input.h"

#include <SDL.h>

#include <map>
#include <set>

#include "engine/device/display.h"
#include "engine/device/input.h"

namespace talvoro::SdlInput {
namespace {

// By place on the keyboard, so that WASD keeps its shape in every layout.
constexpr std::pair<SDL_Scancode, Control> kKeyControls[] = {
    {SDL_SCANCODE_LEFT, Control::Left},      {SDL_SCANCODE_A, Control::Left},
    {SDL_SCANCODE_RIGHT, Control::Right},    {SDL_SCANCODE_D, Control::Right},
    {SDL_SCANCODE_UP, Control::Up},          {SDL_SCANCODE_W, Control::Up},
    {SDL_SCANCODE_DOWN, Control::Down},      {SDL_SCANCODE_S, Control::Down},
    {SDL_SCANCODE_LSHIFT, Control::Switch},  {SDL_SCANCODE_RSHIFT, Control::Switch},
    {SDL_SCANCODE_RETURN, Control::Confirm}, {SDL_SCANCODE_KP_ENTER, Control::Confirm},
    {SDL_SCANCODE_SPACE, Control::Jump},     {SDL_SCANCODE_E, Control::Interact},
    {SDL_SCANCODE_ESCAPE, Control::Menu},
};

// A key may be in kKeyControls as well: Escape is fed both as Control::Menu and as Key::Escape.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_F1, Key::F1},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_1, Key::Digit1},
    {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_KP_1, Key::Keypad1},
    {SDL_SCANCODE_KP_2, Key::Keypad2},
    {SDL_SCANCODE_KP_3, Key::Keypad3},
    {SDL_SCANCODE_KP_4, Key::Keypad4},
    {SDL_SCANCODE_KP_5, Key::Keypad5},
    {SDL_SCANCODE_KP_6, Key::Keypad6},
    {SDL_SCANCODE_KP_7, Key::Keypad7},
    {SDL_SCANCODE_KP_8, Key::Keypad8},
    {SDL_SCANCODE_KP_9, Key::Keypad9},
};

constexpr std::pair<SDL_GameControllerButton, Control> kPadControls[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Control::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Control::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Control::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Control::Down},
    {SDL_CONTROLLER_BUTTON_A, Control::Jump},
    {SDL_CONTROLLER_BUTTON_A, Control::Confirm},
    {SDL_CONTROLLER_BUTTON_B, Control::Back},
    {SDL_CONTROLLER_BUTTON_X, Control::Interact},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Control::Switch},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Control::Switch},
    {SDL_CONTROLLER_BUTTON_START, Control::Menu},
};

// The sign makes a push towards the control positive. SDL's vertical axis grows downwards, hence 1
// for Down.
struct StickControl {
    SDL_GameControllerAxis axis;
    float sign;
    Control control;
};

constexpr StickControl kStickControls[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, -1, Control::Left},
    {SDL_CONTROLLER_AXIS_LEFTX, 1, Control::Right},
    {SDL_CONTROLLER_AXIS_LEFTY, -1, Control::Up},
    {SDL_CONTROLLER_AXIS_LEFTY, 1, Control::Down},
};

// A stick lets go a little nearer the centre than it takes hold, or it would flutter at the edge.
constexpr float kDeadZoneOut = 0.4f;
constexpr float kDeadZoneBack = 0.3f;

// One physical key, button or stick direction.
struct Source {
    int device;  // a pad's id, or kKeyboard
    int code;

    auto operator<=>(const Source&) const = default;
};

// SDL's ids for connected pads are never negative, so this can't meet one.
constexpr int kKeyboard = -1;
// Button codes start at 0, so the stick and the direction buttons of one pad are separate sources.
// The four stick directions can share this code, since each is kept under its own control.
constexpr int kStickCode = -1;

std::map<SDL_JoystickID, SDL_GameController*> pads;
// What holds each control at the moment; an empty set means that it is up.
std::map<Control, std::set<Source>> holders;
bool mouseDown = false;

// A control is held for as long as anything holds it.
void Hold(Control control, Source source, bool down) {
    auto& sources = holders[control];
    if (down) {
        sources.insert(source);
        Input::FeedKind(source.device == kKeyboard ? InputKind::Keyboard : InputKind::Pad);
    } else {
        sources.erase(source);
    }
    // With A and the left arrow both down, letting A go leaves one source and feeds true again,
    // which Input takes as no change.
    Input::Feed(control, !sources.empty());
}

// With composition off SDL sends no text, so the plain characters are read off their keys.
void Type(SDL_Keycode key) {
    // SDL numbers keypad 1 to 9 in a row and puts 0 after 9, so 0 needs its own line. SDLK_KP_3
    // gives '1' + 2 = '3'.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) key = '1' + (key - SDLK_KP_1);
    if (key == SDLK_KP_0) key = '0';
    if (key == SDLK_KP_PERIOD) key = '.';
    if (key == SDLK_KP_MINUS) key = '-';
    // Printable ASCII only: arrows and function keys have codes far above '~', Return and
    // Backspace lie below the space.
    if (key >= ' ' && key <= '~') Input::FeedText(std::string(1, static_cast<char>(key)));
}

void HandleKey(const SDL_KeyboardEvent& event) {
    // Comes before the check for repeats, so that a held key goes on typing. While text input is
    // active the characters come as SDL_TEXTINPUT, and typing them here would double them.
    if (event.state == SDL_PRESSED && !SDL_IsTextInputActive()) Type(event.keysym.sym);
    if (event.repeat) return;
    const SDL_Scancode code = event.keysym.scancode;
    const bool down = event.state == SDL_PRESSED;
    // Fed for keys without a binding too, which no button in Input would report.
    if (down) Input::FeedAnyPress();
    for (const auto& [bound, control] : kKeyControls) {
        if (bound == code) Hold(control, {kKeyboard, code}, down);
    }
    for (const auto& [bound, key] : kKeys) {
        if (bound == code) Input::Feed(key, down);
    }
}

void HandlePadButton(const SDL_ControllerButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (down) Input::FeedAnyPress();
    // Doesn't stop at the first match, since SDL_CONTROLLER_BUTTON_A is listed twice.
    for (const auto& [bound, control] : kPadControls) {
        if (bound == event.button) Hold(control, {event.which, event.button}, down);
    }
}

void HandleStick(const SDL_ControllerAxisEvent& event) {
    const Source source{event.which, kStickCode};
    for (const auto& [axis, sign, control] : kStickControls) {
        if (axis != event.axis) continue;
        // SDL_JOYSTICK_AXIS_MAX is 32767, so 14000 reaches 0.43 and takes hold, 11000 is 0.34 and
        // keeps it, and 9000 is 0.27 and lets go.
        const float reach = sign * event.value / SDL_JOYSTICK_AXIS_MAX;
        const bool held = holders[control].contains(source);
        if (held != (reach > (held ? kDeadZoneBack : kDeadZoneOut))) Hold(control, source, !held);
    }
}

void AddPad(int index) {
    if (SDL_GameController* pad = SDL_GameControllerOpen(index)) {
        // SDL_CONTROLLERDEVICEADDED gives a device index, but later events name the pad by its
        // instance id, so that is the key.
        pads[SDL_JoystickGetDeviceInstanceID(index)] = pad;
    }
}

void RemovePad(SDL_JoystickID id) {
    if (const auto pad = pads.extract(id)) SDL_GameControllerClose(pad.mapped());
    // Drops what the lost pad was holding, or a control could stay down with nothing left to
    // release it. One that a key holds as well stays down.
    for (auto& [control, sources] : holders) {
        if (std::erase_if(sources, [id](Source source) { return source.device == id; }) > 0) {
            Input::Feed(control, !sources.empty());
        }
    }
}

PixelSize SizeOf(SDL_Window* window) {
    PixelSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

// From the window's points, counted from the top, to the picture's pixels.
Vec2 ToPicture(Vec2 point, SDL_Window* window) {
    const PixelSize size = SizeOf(window);
    const Rect area = Display::PictureArea(size);
    point.y = size.ToVec2().y - point.y;
    // If the area runs from (0, 75) to (800, 525) and the picture is 400 by 225, the window point
    // (400, 300) becomes (400, 225) / (800, 450) * (400, 225) = (200, 112.5). Points outside the
    // area land outside the picture. The lower bound of 1 avoids a division by zero when the area
    // is empty.
    return (point - area.min) / glm::max(area.Size(), 1.0f) * Display::Resolution().ToVec2();
}

void HandleMouse(Vec2 point, bool down, SDL_Window* window) {
    const Vec2 position = ToPicture(point, window);
    Input::FeedMouseMove(position);
    // A move with the button up feeds the position only, and doesn't make the mouse the kind last
    // used. On release mouseDown is still true, so the end of the finger gets through.
    if (down || mouseDown) {
        Input::FeedFinger(kMouseFinger, position, down);
        Input::FeedKind(InputKind::Mouse);
    }
    mouseDown = down;
}

void HandleTouch(const SDL_TouchFingerEvent& event, SDL_Window* window) {
    // SDL gives touches as fractions of the window, from 0 to 1.
    const Vec2 point = Vec2{event.x, event.y} * SizeOf(window).ToVec2();
    Input::FeedFinger(event.fingerId, ToPicture(point, window), event.type != SDL_FINGERUP);
    Input::FeedKind(InputKind::Touch);
}

}  // namespace

void Handle(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return Input::FeedText(event.text.text);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return HandlePadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION:
            return HandleStick(event.caxis);
        case SDL_CONTROLLERDEVICEADDED:
            return AddPad(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED:
            return RemovePad(event.cdevice.which);
        case SDL_MOUSEMOTION:
            // A move carries the button state last seen, so a drag moves the finger and doesn't
            // lift it.
            return HandleMouse({event.motion.x, event.motion.y}, mouseDown, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return HandleMouse({event.button.x, event.button.y}, event.button.state == SDL_PRESSED,
                               window);
        case SDL_MOUSEWHEEL:
            return Input::FeedWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleTouch(event.tfinger, window);
    }
}

void Rumble(float seconds) {
    // 0x9000 is 36864 of 65535, about 56 percent, for both motors.
    const Uint16 strength = seconds > 0 ? 0x9000 : 0;
    for (const auto& [id, pad] : pads) {
        // SDL wants milliseconds: 0.25 seconds become 250. Negative times are raised to 0 first,
        // as casting a negative float to Uint32 is undefined.
        SDL_GameControllerRumble(pad, strength, strength,
                                 static_cast<Uint32>(std::max(seconds, 0.0f) * 1000));
    }
}

// False with no pad connected.
bool CanRumble() {
    return std::ranges::any_of(
        pads, [](const auto& pad) { return SDL_GameControllerHasRumble(pad.second); });
}

}  // namespace talvoro::SdlInput
