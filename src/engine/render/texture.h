#pragma once

#include <cstdint>
#include <glm/mat2x2.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace talvoro {

// Pixels on the graphics device. The device is not touched before the first draw, so textures can
// be made and written with no display. The coordinate (0, 0) is the bottom left, (1, 1) the top
// right. Colours are premultiplied by their alpha.
class Texture {
public:
    enum class Format {
        Rgba,
        Coverage,  // one byte a pixel, read as white of that alpha: glyphs, planes of a video
        Blocks,    // colour in blocks, a byte a pixel, written a whole level at a time: pictures
    };

    // Starts out transparent.
    Texture(int width, int height, Format format = Format::Rgba);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // What a software renderer builds its drawing code for, besides how the texture repeats.
    struct Kind {
        Format format = Format::Rgba;
        bool mipmapped = false;
        bool powerOfTwoWide = false;
        bool powerOfTwoHigh = false;

        bool operator==(const Kind&) const = default;
    };
    Kind GetKind() const;

    // Replaces an area with tightly packed rows, the top one first.
    void Write(PixelRect area, std::span<const std::uint8_t> pixels);
    // Replaces all of it with an image of its size, without copying that.
    void Write(Image image);

    // An image's pixels as the device takes them: the bottom row first, and for a mipmapped
    // texture each smaller level after the whole, so that the device needn't make them in a frame.
    // Safe on any thread.
    using Levels = std::vector<std::vector<std::uint8_t>>;
    static Levels Arrange(Image image, bool mipmapped);
    // The same levels in blocks, for a texture of that format; `width` and `height` are the
    // largest level's.
    static Levels ToBlocks(Levels levels, int width, int height);
    // Replaces all of it with what Arrange() made of an image of its size, or ToBlocks() of that.
    void Write(Levels levels);

    // The device's name for the texture, with everything written so far in place.
    virtual unsigned Handle();
    // Puts it on the device's active texture unit.
    void Bind(bool repeating);
    // A draw is about to show it with that much of its 0 to 1 to a pixel along x and along y. A
    // texture that keeps its levels only as large as the screen needs them may want larger ones.
    virtual void Shown(const glm::mat2& /*uvPerPixel*/) {}

    bool repeat =
        false;  // beyond 0..1: repeat, or else stretch the edge. Set before the first draw

protected:
    bool OnDevice() const { return handle_ != 0; }
    void Release();
    // Exchanges what the two hold on the device.
    void Trade(Texture& other);
    // Only while it is neither on the device nor written.
    void Resize(int width, int height);

    bool mipmapped_ = false;  // for what is drawn much smaller than it is

private:
    struct Patch {
        PixelRect area;
        std::vector<std::uint8_t> pixels;
        int level = 0;
    };

    void Create();
    std::size_t Bytes(int width, int height) const;
    int LevelCount() const;
    bool Covers(PixelRect area) const { return area.width == width_ && area.height == height_; }

    int width_;
    int height_;
    Format format_;
    unsigned handle_ = 0;
    bool repeating_ = false;
    std::vector<Patch> patches_;
};

// A texture that a camera can draw into.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}
    ~RenderTexture() override;

    unsigned Framebuffer();
    // Where drawing number `drawing` goes. One that `lags` and was drawn in the drawing before
    // shows that picture for a drawing more, while the new one goes to a texture of its own: what
    // reads it then needn't wait for the device to finish drawing it.
    unsigned Framebuffer(std::int64_t drawing);
    // The next drawing shows at once, as what was drawn before no longer fits: its camera jumped.
    void Afresh() { drawnIn_ = -2; }

    bool lags = false;

private:
    void Trade(RenderTexture& other);

    unsigned framebuffer_ = 0;
    std::unique_ptr<RenderTexture> next_;  // drawn now, shown in the next drawing
    std::int64_t drawnIn_ = -2;
    bool drewNext_ = false;
};

// The texture in `kept`, made anew unless it has that size.
RenderTexture& FitTexture(std::unique_ptr<RenderTexture>& kept, Vec2 size);

using TextureRef = std::shared_ptr<Texture>;

}  // namespace talvoro
