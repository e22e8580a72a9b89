/*
 * Keeps written pixels in memory as patches until something asks for the device's name for the
 * texture; Handle() then makes the storage if there is none, uploads the patches in the order they
 * were written, and drops them. Rows arrive top first and are kept bottom first, turned over by
 * the area Write() or by Arrange(). Arrange() and ToBlocks() use no texture's state, so levels can
 * be prepared ahead and handed over in one go. A render texture adds a framebuffer tied to that
 * storage, and when it lags it swaps both with a second texture.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/blocks.h"

namespace talvoro {
namespace {

void SetWrap(bool repeating) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

// The next smaller level of a mipmap, as a device makes it: each pixel filtered from the larger
// level at the same place, so that two by two become one where a side is even.
std::vector<std::uint8_t> Halved(const std::vector<std::uint8_t>& pixels, int& width, int& height,
                                 std::size_t bytes) {
    // Sides round down but stay at least 1, the sizes that the device expects of its levels: 5 by
    // 1 becomes 2 by 1.
    const int wide = std::max(width / 2, 1);
    const int high = std::max(height / 2, 1);
    struct Tap {
        int low, high;
        float along;
    };
    const auto taps = [](int from, int to) {
        std::vector<Tap> result;
        for (int i = 0; i < to; ++i) {
            // The centre of the small pixel, in the larger level's pixels. From 4 to 2, pixel 0
            // lands at 0.5, so pixels 0 and 1 count half each; from 5 to 2 it lands at 0.75,
            // nearer to pixel 1.
            const float at =
                (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) -
                0.5f;
            const int low = static_cast<int>(std::floor(at));
            // A side of one pixel has no second one to blend with: `low + 1` would be 1 and is
            // clamped back to 0.
            result.push_back({std::clamp(low, 0, from - 1), std::clamp(low + 1, 0, from - 1),
                              at - static_cast<float>(low)});
        }
        return result;
    };
    const std::vector<Tap> columns = taps(width, wide);
    const std::vector<Tap> rows = taps(height, high);
    std::vector<std::uint8_t> half(bytes * wide * high);
    const auto at = [&](int x, int y, std::size_t channel) {
        return static_cast<float>(
            pixels[(static_cast<std::size_t>(y) * width + x) * bytes + channel]);
    };
    for (int y = 0; y < high; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < wide; ++x) {
            const Tap& column = columns[static_cast<std::size_t>(x)];
            for (std::size_t channel = 0; channel < bytes; ++channel) {
                const float bottom = std::lerp(at(column.low, row.low, channel),
                                               at(column.high, row.low, channel), column.along);
                const float top = std::lerp(at(column.low, row.high, channel),
                                            at(column.high, row.high, channel), column.along);
                half[(static_cast<std::size_t>(y) * wide + x) * bytes + channel] =
                    static_cast<std::uint8_t>(std::lround(std::lerp(bottom, top, row.along)));
            }
        }
    }
    // at() sees `width` by reference, so it may change only after the last pixel is read. The
    // caller's loop goes on from these sizes.
    width = wide;
    height = high;
    return half;
}

// Of the device's extension for them.
constexpr GLenum kBlocksOnDevice = 0x83F3;

// Most devices sample blocks as they are; for those that can't, they are unpacked as they go there.
bool DeviceTakesBlocks() {
    // Asked once, at the first call, and kept for the whole run. That call needs a current
    // context.
    static const bool takes = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i) {
            const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
            if (name && std::string_view(name) == "GL_EXT_texture_compression_s3tc") return true;
        }
        return false;
    }();
    return takes;
}

}  // namespace

Texture::Texture(int width, int height, Format format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format) {}

Texture::~Texture() {
    Release();
}

// Patches not uploaded yet stay, and a later Handle() makes new storage for them; what had been
// uploaded is gone.
void Texture::Release() {
    if (handle_) glDeleteTextures(1, &handle_);
    handle_ = 0;
}

// Size, format and mipmapping stay behind, so the two must agree in those. The wrap mode goes
// along because it is set on the device's texture, and the patches because they are meant for that
// storage.
void Texture::Trade(Texture& other) {
    std::swap(handle_, other.handle_);
    std::swap(repeating_, other.repeating_);
    std::swap(patches_, other.patches_);
}

// Storage can't change its size once made, and the waiting patches were measured against the old
// one.
void Texture::Resize(int width, int height) {
    assert(!handle_ && patches_.empty());
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

std::size_t Texture::Bytes(int width, int height) const {
    if (format_ == Format::Blocks) return BlockBytes(width, height);
    // Starting the product in std::size_t keeps large sides from overflowing an int.
    return std::size_t{format_ == Format::Rgba ? 4U : 1U} * width * height;
}

void Texture::Write(PixelRect area, std::span<const std::uint8_t> pixels) {
    assert(format_ != Format::Blocks);
    const std::size_t row = Bytes(area.width, 1);
    assert(pixels.size() >= row * area.height);
    if (row == 0 || area.height == 0) return;
    // Frames of a video that nobody draws must not pile up.
    if (Covers(area)) patches_.clear();

    Patch& patch = patches_.emplace_back(area, std::vector<std::uint8_t>(row * area.height));
    // Turns the rows over: of three, row 0 goes to place 2 and row 2 to place 0. The area itself
    // still counts from the top, which Handle() allows for.
    for (int y = 0; y < area.height; ++y) {
        std::copy_n(&pixels[y * row], row, &patch.pixels[(area.height - 1 - y) * row]);
    }
}

void Texture::Write(Image image) {
    Write(Arrange(std::move(image), mipmapped_));
}

Texture::Levels Texture::Arrange(Image image, bool mipmapped) {
    const auto row = [&](int y) {
        return image.pixels.begin() + std::ptrdiff_t{4} * image.width * y;
    };
    // With no rows there is no row(1) to copy up to. Otherwise rows swap in pairs from the outside
    // in, and the middle one of an odd height stays put.
    if (image.height > 0) {
        std::vector<std::uint8_t> spare(row(0), row(1));
        for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
            std::copy(row(top), row(top + 1), spare.begin());
            std::copy(row(bottom), row(bottom + 1), row(top));
            std::ranges::copy(spare, row(bottom));
        }
    }
    Levels levels;
    levels.push_back(std::move(image.pixels));
    // Halved() shrinks `width` and `height` as it goes, so this ends after the level of 1 by 1: 8
    // by 2 is followed by 4 by 1, 2 by 1 and 1 by 1.
    for (int width = image.width, height = image.height; mipmapped && (width > 1 || height > 1);) {
        levels.push_back(Halved(levels.back(), width, height, 4));
    }
    return levels;
}

Texture::Levels Texture::ToBlocks(Levels levels, int width, int height) {
    for (std::vector<std::uint8_t>& level : levels) {
        // The qualified name reaches the function that packs a single level; without it this
        // method would be found instead. The sizes shrink just as in Halved(), so that each level
        // is packed with its own.
        level = talvoro::ToBlocks(level, width, height);
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return levels;
}

void Texture::Write(Levels levels) {
    assert(format_ != Format::Coverage && !levels.empty());
    assert(levels[0].size() == Bytes(width_, height_));
    patches_.clear();
    int width = width_;
    int height = height_;
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
        // The first patch covers the whole texture, which tells Handle() that it needn't blank new
        // storage.
        patches_.push_back({{0, 0, width, height}, std::move(levels[level]), level});
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
}

unsigned Texture::Handle() {
    if (handle_ && patches_.empty()) return handle_;

    const bool blocks = format_ == Format::Blocks && DeviceTakesBlocks();
    const GLenum layout = format_ == Format::Coverage ? GL_RED : GL_RGBA;
    // Blocks that the device can't take go as the pixels they stand for.
    const auto write = [&](int level, PixelRect area, std::span<const std::uint8_t> pixels) {
        // Areas count from the top and the device from the bottom: in a level 100 high, an area at
        // 10 that is 20 high starts at 70.
        const int y = std::max(height_ >> level, 1) - area.y - area.height;
        if (blocks) {
            glCompressedTexSubImage2D(GL_TEXTURE_2D, level, area.x, y, area.width, area.height,
                                      kBlocksOnDevice, static_cast<GLsizei>(pixels.size()),
                                      pixels.data());
        } else if (format_ == Format::Blocks) {
            const std::vector<std::uint8_t> unpacked = FromBlocks(pixels, area.width, area.height);
            glTexSubImage2D(GL_TEXTURE_2D, level, area.x, y, area.width, area.height, layout,
                            GL_UNSIGNED_BYTE, unpacked.data());
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, level, area.x, y, area.width, area.height, layout,
                            GL_UNSIGNED_BYTE, pixels.data());
        }
    };
    // Rows are tightly packed. At the default alignment of 4, a coverage row 5 pixels wide would
    // be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool levelsGiven = false;
    if (!handle_) {
        Create();
        // New storage holds undefined pixels, which would show wherever no patch falls. Only a
        // first patch that covers everything makes blanking needless.
        if (patches_.empty() || !Covers(patches_.front().area)) {
            // The device can't make the smaller levels of blocks, so those start out blank too.
            const int blank = format_ == Format::Blocks ? LevelCount() : 1;
            for (int level = 0; level < blank; ++level) {
                const int width = std::max(width_ >> level, 1);
                const int height = std::max(height_ >> level, 1);
                write(level, {0, 0, width, height},
                      std::vector<std::uint8_t>(Bytes(width, height)));
            }
            levelsGiven = blank > 1;
        }
    }
    // Create() binds the texture, but one that already existed may not be bound, and the uploads
    // go to whichever is. Later patches must follow earlier ones, as they may overlap.
    glBindTexture(GL_TEXTURE_2D, handle_);
    for (const auto& [area, pixels, level] : patches_) {
        write(level, area, pixels);
        levelsGiven = levelsGiven || level > 0;
    }
    // Written in parts, its smaller levels are left to the device; an image comes with them.
    if (mipmapped_ && !levelsGiven) glGenerateMipmap(GL_TEXTURE_2D);
    patches_.clear();
    return handle_;
}

int Texture::LevelCount() const {
    // Counts down to 1 by 1 by the longer side: 256 by 64 has 9 levels, and so has 300 by 20.
    // Arrange() makes as many.
    return mipmapped_ ? std::bit_width<unsigned>(std::max(width_, height_)) : 1;
}

Texture::Kind Texture::GetKind() const {
    return {format_, mipmapped_, std::has_single_bit(static_cast<unsigned>(width_)),
            std::has_single_bit(static_cast<unsigned>(height_))};
}

void Texture::Bind(bool repeating) {
    // Handle() may return early without binding, so it is bound here, before SetWrap() changes
    // whatever is bound.
    glBindTexture(GL_TEXTURE_2D, Handle());
    if (repeating != repeating_) SetWrap(repeating);
    repeating_ = repeating;
}

void Texture::Create() {
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // A device without blocks gets plain pixels, to match what Handle() unpacks for it.
    const GLenum format = format_ == Format::Coverage                       ? GL_R8
                          : format_ == Format::Rgba || !DeviceTakesBlocks() ? GL_RGBA8
                                                                            : kBlocksOnDevice;
    glTexStorage2D(GL_TEXTURE_2D, LevelCount(), format, width_, height_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    SetWrap(repeating_);
    // Otherwise a single channel would read as red with an alpha of 1; now all four give the same
    // value, which is premultiplied white.
    if (format_ == Format::Coverage) {
        for (const GLenum to : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, to, GL_RED);
        }
    }
}

RenderTexture::~RenderTexture() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
}

// The texture is attached once, so the framebuffer is good only for as long as it stays with that
// storage. It is bound here only when it is made.
unsigned RenderTexture::Framebuffer() {
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Handle(), 0);
    }
    return framebuffer_;
}

unsigned RenderTexture::Framebuffer(std::int64_t drawing) {
    if (!lags) return Framebuffer();
    // Asking again within one drawing must give the same target, so the swap happens only at the
    // first call. Drawing 5 goes to this texture, 6 to `next_` while 5 shows; at 7 the two trade,
    // 6 shows and 7 goes where 5 was. If 9 comes next, they trade so that 7 is here, and 9 is
    // drawn over it.
    if (drawnIn_ != drawing) {
        const bool following = drawnIn_ == drawing - 1;
        // The newest picture is the one shown, whether it follows on or starts afresh.
        if (std::exchange(drewNext_, following)) Trade(*next_);
        drawnIn_ = drawing;
        if (following && !next_) next_ = std::make_unique<RenderTexture>(Width(), Height());
    }
    return drewNext_ ? next_->Framebuffer() : Framebuffer();
}

// A framebuffer draws into the texture attached to it, so the two must move together.
void RenderTexture::Trade(RenderTexture& other) {
    Texture::Trade(other);
    std::swap(framebuffer_, other.framebuffer_);
}

RenderTexture& FitTexture(std::unique_ptr<RenderTexture>& kept, Vec2 size) {
    // Fractions are cut off and each side is at least 1: 640.7 by 0.3 gives 640 by 1. A new size
    // destroys the old texture, and with it any reference returned earlier.
    const glm::ivec2 pixels = glm::max(size, 1.f);
    if (!kept || kept->Width() != pixels.x || kept->Height() != pixels.y) {
        kept = std::make_unique<RenderTexture>(pixels.x, pixels.y);
    }
    return *kept;
}

}  // namespace talvoro
