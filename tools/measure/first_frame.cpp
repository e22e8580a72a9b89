// Preloaded into a program (LD_PRELOAD) to tell when its first frame reaches the window: wraps the
// buffer swap, writes the wall-clock time of the first one in microseconds to the file named by
// FIRST_FRAME_TIME, and ends the program there. With FIRST_FRAME_SHOT it also writes the picture
// being swapped to that file, as a binary PPM, so that two builds' first frames can be compared.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void WriteShot(SDL_Window* window, const char* path) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    // The window's own picture, whatever the program last drew into.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);

    FILE* file = std::fopen(path, "wb");
    if (!file) return;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) std::fwrite(&rgba[(y * width + x) * 4], 1, 3, file);
    }
    std::fclose(file);
}

}  // namespace

extern "C" DECLSPEC void SDLCALL SDL_GL_SwapWindow(SDL_Window* window) {
    static auto* const swap =
        reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    if (const char* shot = std::getenv("FIRST_FRAME_SHOT")) WriteShot(window, shot);
    swap(window);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const char* path = std::getenv("FIRST_FRAME_TIME");
    if (FILE* file = path ? std::fopen(path, "w") : nullptr) {
        std::fprintf(file, "%lld\n",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        std::fclose(file);
    }
    _exit(0);
}
