/*
 * Steps the loaded scene at a fixed rate and passes each drawn frame's pixels to a Theora encoder,
 * which runs on another thread.
 */
#include "engine/video/film.h"

#include <cmath>
#include <future>

#include "engine/device/surface.h"
#include "engine/frame.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/video/theora.h"

namespace talvoro {

void Film::Describe(Schema<Film>& schema) {
    schema.Field("length", &Film::length).Required();
    schema.Field("size", &Film::size);
}

void ShootFilm(const std::filesystem::path& file) {
    const Ref<Film> film = FindFirst<Film>();
    if (!film || film->length <= 0) throw ContentError("the scene needs a Film with a length");
    const PixelSize size{static_cast<int>(film->size.x), static_cast<int>(film->size.y)};
    // Rounded up, so a part of a frame counts as a whole one: 2.1 seconds at 24 is 50.4, hence 51
    // frames.
    const int frames = static_cast<int>(std::ceil(film->length * Film::kFramesPerSecond));
    TheoraEncoder encoder(file, size.width, size.height, Film::kFramesPerSecond);
    Display::SetResolution(size);
    Surface::EnsureContext();

    // Each frame is encoded while the next is drawn.
    std::future<void> encoding;
    for (int frame = 0; frame < frames; ++frame) {
        StepFrame(1.0f / Film::kFramesPerSecond, /*draw*/ true);
        std::vector<std::uint8_t> pixels = Surface::ReadPixels();
        // Waits for the frame before, as the encoder takes frames one at a time and in order;
        // get() also rethrows what Add threw.
        if (encoding.valid()) encoding.get();
        encoding = std::async(std::launch::async, &TheoraEncoder::Add, &encoder, std::move(pixels),
                              frame + 1 == frames);
    }
    encoding.get();
}

}  // namespace talvoro
