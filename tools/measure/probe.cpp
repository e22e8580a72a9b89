// Preloaded into a program (LD_PRELOAD) to see what it asks of the graphics device: wraps the draw
// calls, the texture uploads, the program links and the buffer swap, and keeps for each frame
// shown the time spent in them, the longest draw call, and the live textures and programs.
// build/measure looks it up by name (probe.h).

#include "probe.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <ctime>
#include <unordered_map>

namespace {

template <typename Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

ProbeFrame shown{};    // the last frame swapped
ProbeFrame current{};  // the frame under way
std::unordered_map<GLuint, long>& TextureBytes() {
    static auto* const bytes = new std::unordered_map<GLuint, long>;
    return *bytes;
}

// Runs a call of the device's and counts its time in the frame; returns that, in milliseconds.
template <typename Call>
double Timed(Call call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    current.deviceMs += ms;
    return ms;
}

double ThreadCpuMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Returns the call's time, in milliseconds.
template <typename Call>
double TimedDraw(Call call) {
    const double cpu = ThreadCpuMs();
    const double ms = Timed(call);
    current.mostDrawCpuMs = std::max(current.mostDrawCpuMs, ThreadCpuMs() - cpu);
    return ms;
}

// The bytes that a texture's level adds, to the texture bound now.
void AddBytes(long bytes) {
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    TextureBytes()[static_cast<GLuint>(bound)] += bytes;
}

long BytesPerPixel(GLenum format) {
    return format == GL_R8 || format == GL_RED ? 1 : 4;
}

// Of a level: blocks of four by four take sixteen bytes each.
long LevelBytes(GLenum format, long width, long height) {
    constexpr GLenum kBlocks = 0x83F3;
    if (format == kBlocks) return (width + 3) / 4 * ((height + 3) / 4) * 16;
    return width * height * BytesPerPixel(format);
}

}  // namespace

extern "C" {

ProbeFrame ProbeLastFrame() {
    return shown;
}

GL_APICALL void GL_APIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    static auto* const call = Next<decltype(glDrawArrays)>("glDrawArrays");
    current.copyMs += TimedDraw([&] { call(mode, first, count); });
}

GL_APICALL void GL_APIENTRY glDrawRangeElements(GLenum mode, GLuint start, GLuint end,
                                                GLsizei count, GLenum type, const void* indices) {
    static auto* const call = Next<decltype(glDrawRangeElements)>("glDrawRangeElements");
    const double ms = TimedDraw([&] { call(mode, start, end, count, type, indices); });
    current.longestDrawMs = std::max(current.longestDrawMs, ms);
}

GL_APICALL void GL_APIENTRY glTexStorage2D(GLenum target, GLsizei levels, GLenum format,
                                           GLsizei width, GLsizei height) {
    static auto* const call = Next<decltype(glTexStorage2D)>("glTexStorage2D");
    Timed([&] { call(target, levels, format, width, height); });
    long bytes = 0;
    for (GLsizei level = 0; level < levels; ++level) {
        bytes += LevelBytes(format, std::max(width >> level, 1), std::max(height >> level, 1));
    }
    AddBytes(bytes);
}

GL_APICALL void GL_APIENTRY glTexImage2D(GLenum target, GLint level, GLint format, GLsizei width,
                                         GLsizei height, GLint border, GLenum layout, GLenum type,
                                         const void* pixels) {
    static auto* const call = Next<decltype(glTexImage2D)>("glTexImage2D");
    Timed([&] { call(target, level, format, width, height, border, layout, type, pixels); });
    AddBytes(long{width} * height * BytesPerPixel(static_cast<GLenum>(format)));
}

GL_APICALL void GL_APIENTRY glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y,
                                            GLsizei width, GLsizei height, GLenum layout,
                                            GLenum type, const void* pixels) {
    static auto* const call = Next<decltype(glTexSubImage2D)>("glTexSubImage2D");
    Timed([&] { call(target, level, x, y, width, height, layout, type, pixels); });
}

GL_APICALL void GL_APIENTRY glGenerateMipmap(GLenum target) {
    static auto* const call = Next<decltype(glGenerateMipmap)>("glGenerateMipmap");
    Timed([&] { call(target); });
}

GL_APICALL void GL_APIENTRY glDeleteTextures(GLsizei count, const GLuint* names) {
    static auto* const call = Next<decltype(glDeleteTextures)>("glDeleteTextures");
    for (GLsizei i = 0; i < count; ++i) TextureBytes().erase(names[i]);
    call(count, names);
}

GL_APICALL void GL_APIENTRY glLinkProgram(GLuint program) {
    static auto* const call = Next<decltype(glLinkProgram)>("glLinkProgram");
    Timed([&] { call(program); });
    ++current.programs;
}

GL_APICALL void GL_APIENTRY glDeleteProgram(GLuint program) {
    static auto* const call = Next<decltype(glDeleteProgram)>("glDeleteProgram");
    if (program) --current.programs;
    call(program);
}

DECLSPEC void SDLCALL SDL_GL_SwapWindow(SDL_Window* window) {
    static auto* const swap = Next<void(SDL_Window*)>("SDL_GL_SwapWindow");
    Timed([&] { swap(window); });
    current.textures = static_cast<int>(TextureBytes().size());
    current.textureBytes = 0;
    for (const auto& [name, bytes] : TextureBytes()) current.textureBytes += bytes;
    shown = current;
    current = {.programs = current.programs};
}

}  // extern "C"
