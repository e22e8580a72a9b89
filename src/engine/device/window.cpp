#include "engine/device/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <csignal>
#include <string>

#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/sdl_input.h"
#include "engine/device/surface.h"
#include "engine/device/x_errors.h"

namespace talvoro {
namespace {

SDL_Window* window = nullptr;
bool connected = false;
int refreshRate = 0;  // the screen's, in frames a second
bool textComposition = false;

// A hidden cursor still shows while the mouse is in use, since it works the on-screen controls.
constexpr Uint64 kCursorLingerMs = 1500;
Uint64 cursorShownUntil = 0;

[[noreturn]] void Fail(const std::string& what) {
    throw DeviceError(what + ": " + SDL_GetError());
}

// Left to itself SDL settles for a driver that shows nothing, after complaining of the others.
void ChooseVideoDriver() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return;
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland && *wayland ? "x11,wayland" : "x11,kmsdrm");
}

void Create(const char* title, PixelSize size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // A driver that can't make the context may say so in X errors too: they are the reason.
    XErrors::SetOpening(true);
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                              size.height, flags | SDL_WINDOW_OPENGL);
    const bool drawable = window && SDL_GL_CreateContext(window);
    XErrors::SetOpening(false);
    const std::string error = SDL_GetError();
    // SDL makes the window and the driver's display together: either may fail for want of GL.
    if (!window && error.find("GL") == std::string::npos) Fail("can't open a window");
    if (!drawable) {
        const std::string noted = XErrors::Noted();
        throw DeviceError("OpenGL ES 3 is not available: " + (noted.empty() ? error : noted));
    }
}

// The drivers' own reports of a failure are for their developers; the game says what failed.
void QuietenDrivers() {
    SDL_setenv("LIBGL_DEBUG", "quiet", 0);
    SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
}

// A closed terminal or a logout ends the game as SIGTERM does, on which SDL asks it to quit:
// through its quit path. Unless the player asked for hang-ups to be ignored.
void HangUpAsTerminate(int) {
    std::raise(SIGTERM);
}
void QuitOnHangUp() {
    struct sigaction before {};
    if (sigaction(SIGHUP, nullptr, &before) != 0 || before.sa_handler != SIG_DFL) return;
    struct sigaction action {};
    action.sa_handler = HangUpAsTerminate;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

GLuint Stage(GLenum kind, const char* source) {
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &source, nullptr);
    glCompileShader(stage);
    return stage;
}

// Draws the picture into a window of its own size, pixel for pixel; 0 when the driver can't.
GLuint CopyProgram() {
    const GLuint program = glCreateProgram();
    for (const GLuint stage :
         {Stage(GL_VERTEX_SHADER,
                "#version 300 es\n"
                "void main() {\n"
                "    vec2 corner = vec2(gl_VertexID == 1, gl_VertexID == 2);\n"
                "    gl_Position = vec4(corner * 4.0 - 1.0, 0.0, 1.0);\n"
                "}\n"),
          Stage(GL_FRAGMENT_SHADER,
                "#version 300 es\n"
                "precision highp float;\n"
                "uniform highp sampler2D picture;\n"
                "out vec4 color;\n"
                "void main() { color = texelFetch(picture, ivec2(gl_FragCoord.xy), 0); }\n")}) {
        glAttachShader(program, stage);
        glDeleteShader(stage);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    glDeleteProgram(program);
    return 0;
}

// A blit would do the same, but a software renderer builds the program behind it anew in every
// run, which cost more than all the rest of the first frame; this one it keeps in its cache.
bool CopyWhole(PixelSize size) {
    static const GLuint program = CopyProgram();
    static const GLuint noVertices = [] {
        GLuint array = 0;
        glGenVertexArrays(1, &array);
        return array;
    }();
    if (!program) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.width, size.height);
    glDisable(GL_BLEND);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Surface::Texture());
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    return true;
}

// Into a window of another size, the rest of it black.
void Blit(PixelSize size, PixelSize picture) {
    const Rect area = Display::PictureArea(size);
    const glm::ivec2 from = area.min;
    const glm::ivec2 to = area.max;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Surface::Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (area.Size() != size.ToVec2()) {
        const GLfloat black[] = {0, 0, 0, 1};
        glClearBufferfv(GL_COLOR, 0, black);
    }
    glBlitFramebuffer(0, 0, picture.width, picture.height, from.x, from.y, to.x, to.y,
                      GL_COLOR_BUFFER_BIT, size == picture ? GL_NEAREST : GL_LINEAR);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Device::FeedFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Device::FeedFocus(false);
}

}  // namespace

void Input::SetTextComposition(bool enabled) {
    textComposition = enabled;
}

namespace Window {

void OpenDisplay(std::optional<PixelSize> size) {
    if (connected) return;
    ChooseVideoDriver();
    QuietenDrivers();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw DeviceError("there is no display to play on; start the game from a desktop");
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // the game plays without pads too
    QuitOnHangUp();
    XErrors::Catch();

    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) Fail("can't measure the display");
    connected = true;
    refreshRate = desktop.refresh_rate;
    Display::SetNativeSize(size.value_or(PixelSize{desktop.w, desktop.h}));
}

void Open(const char* title, std::optional<PixelSize> size) {
    OpenDisplay(size);
    Create(title, Display::NativeSize(),
           size ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);

    // Waiting for a monitor slower than the game would slow the game down.
    SDL_GL_SetSwapInterval(refreshRate >= 59 ? 1 : 0);
}

void OpenOffscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("can't draw offscreen");
    Create("", {16, 16}, SDL_WINDOW_HIDDEN);
}

bool IsOpen() {
    return window != nullptr;
}

void WhenLost(std::function<void(const std::string& why)> lost) {
    XErrors::WhenLost(std::move(lost));
}

void PumpEvents() {
    if (textComposition != (SDL_IsTextInputActive() == SDL_TRUE)) {
        textComposition ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    // SDL stamps an event as it queues it, which is within this very poll: a whole drawn frame
    // after the key went down, whenever that was. With no true time, all that a pump takes in
    // counts as at the start of the drawn frame, in the order it came, so that none of it waits
    // for the next one.
    Input::FeedTime(0);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) Device::RequestQuit();
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
        if (event.type == SDL_MOUSEMOTION) cursorShownUntil = SDL_GetTicks64() + kCursorLingerMs;
        SdlInput::Handle(event, window);
    }
    SDL_ShowCursor(Display::IsCursorShown() || SDL_GetTicks64() < cursorShownUntil);
}

void Present() {
    PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    const PixelSize picture = Display::Resolution();
    glDisable(GL_SCISSOR_TEST);
    if (size != picture || !CopyWhole(size)) Blit(size, picture);
    SDL_GL_SwapWindow(window);
    glBindFramebuffer(GL_FRAMEBUFFER, Surface::Framebuffer());
}

}  // namespace Window
}  // namespace talvoro
