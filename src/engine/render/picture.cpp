#include "engine/render/picture.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <deque>
#include <future>
#include <map>
#include <sstream>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/device/memory.h"
#include "engine/render/camera.h"

namespace talvoro {

using namespace std::chrono_literals;

namespace {

std::deque<PictureTexture*> waiting;

// How many pixels a unit of the play plane covers on the screen: the guess for a picture that
// nothing has drawn yet.
float ScreenPixelsPerUnit() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return kInfinity;
    return camera->PixelSize().y / (2 * camera->GetFrustum().HalfSizeAt(0).y);
}

}  // namespace

// A texture that reads its file when it is needed, and keeps no pixels in memory: on the device,
// in blocks, it takes a quarter of the room that its pixels would. A packed one
// holds only what its patches need. One with mipmaps leaves out the larger levels that the screen
// can't show: those finer than the play plane at the screen's size and than every draw so far, so
// that one that first shows small, as it grows in, needn't be read again and again. When a draw
// wants them, they are read again and take the place of the rest once they are in.
class PictureTexture : public Texture {
public:
    static inline int lateReads = 0;

    PictureTexture(std::string file, int width, int height, float pixelsPerUnit, bool dense,
                   bool packed)
        : Texture(width, height, Format::Blocks),
          file_(std::move(file)),
          size_(width, height),
          pixelsPerUnit_(pixelsPerUnit),
          packed_(packed) {
        mipmapped_ = dense;
    }

    unsigned Handle() override {
        used = Clock::Frame();
        if (OnDevice() && read_.valid() && !IsBeingRead()) Release();
        if (!OnDevice()) Load();
        return Texture::Handle();
    }

    void Shown(const glm::mat2& uvPerPixel) override {
        // As a device reckons it: the longer step across the texture of a step along x or y.
        const Vec2 texels = Vec2(size_);
        const glm::mat2 steps = glm::matrixCompMult(uvPerPixel, glm::mat2(texels, texels));
        const float finest = std::max({std::abs(steps[0].x), std::abs(steps[0].y),
                                       std::abs(steps[1].x), std::abs(steps[1].y)});
        if (!mipmapped_ || !(finest < finest_)) return;
        finest_ = finest;
        if (OnDevice() && !read_.valid() && Spare() < spared_) ReadSharper();
    }

    const std::vector<PicturePatch>& Patches() {
        Handle();
        return cut_;
    }

    // Starts reading the file on another thread, unless that is done or under way.
    void ReadAhead() { Read(std::launch::async); }
    bool IsBeingRead() const {
        return read_.valid() && read_.wait_for(0s) == std::future_status::timeout;
    }
    bool IsRead() const { return OnDevice() || (read_.valid() && !IsBeingRead()); }

    void Forget() {
        read_ = {};
        asked = false;
        Release();
    }

    // On the device, but neither drawn nor expected for that many frames.
    bool IdleFor(std::int64_t frames) const {
        return OnDevice() && !read_.valid() && Clock::Frame() - used > frames;
    }

    // How many of the largest levels it leaves out when it is read: those finer than any that
    // the screen reaches for, as the shaders sharpen a little what they read.
    int Spare() const {
        constexpr float kSharpening = 0.6f;
        constexpr float kLeeway = 0.05f;  // for the device's sums
        if (!mipmapped_) return 0;
        const float texels = std::min(finest_, pixelsPerUnit_ / ScreenPixelsPerUnit());
        const int most = std::bit_width(static_cast<unsigned>(std::max(size_.x, size_.y))) - 1;
        const float level = std::floor(std::log2(texels) - kSharpening - kLeeway);
        return level >= 1 ? std::min(static_cast<int>(level), most) : 0;
    }

    bool asked = false;     // since the scene changed, or since its pixels were let go
    std::int64_t used = 0;  // the last frame that drew or expected it

private:
    struct Contents {
        glm::ivec2 size;    // of the picture
        glm::ivec2 stored;  // of what goes on the device
        Levels levels;
        std::vector<PicturePatch> cut;
        int spared = 0;
    };

    static Contents Decode(const std::string& file, bool mipmapped, bool packed, int spare) {
        constexpr int kFilterReach = 1;
        constexpr int kBlockSide = 4;
        Image image = DecodeImage(content::ReadText(file).value_or(""));
        image.Premultiply();
        // A whole texture is never drawn in patches, unless it has mipmaps and serves both ways.
        std::vector<PicturePatch> cut;
        if (mipmapped || packed) cut = CutIntoPatches(image, mipmapped ? 6 : kFilterReach);
        const glm::ivec2 size(image.width, image.height);
        if (Image packing = packed ? PackPatches(image, cut, kFilterReach, kBlockSide) : Image{};
            packing.width > 0) {
            image = std::move(packing);
        }
        glm::ivec2 stored(image.width, image.height);
        Levels levels = Arrange(std::move(image), mipmapped);
        spare = std::min(spare, static_cast<int>(levels.size()) - 1);
        levels.erase(levels.begin(), levels.begin() + spare);
        for (int level = 0; level < spare; ++level) stored = glm::max(stored / 2, 1);
        levels = ToBlocks(std::move(levels), stored.x, stored.y);
        return {size, stored, std::move(levels), std::move(cut), spare};
    }

    void Read(std::launch when) {
        if (read_.valid() || (OnDevice() && Spare() >= spared_)) return;
        read_ = std::async(when, Decode, file_, mipmapped_, packed_, Spare());
    }

    void Load() {
        if (!read_.valid() || IsBeingRead()) ++lateReads;
        Read(std::launch::deferred);
        auto [size, stored, levels, cut, spared] = read_.get();
        if (size != size_) return LogError("Can't read the picture " + file_);
        cut_ = std::move(cut);
        spared_ = spared;
        Resize(stored.x, stored.y);
        Write(std::move(levels));
        // Read ahead on a guess that this draw shows wrong, it shows right once read again.
        if (Spare() < spared_) ReadSharper();
    }

    // Reads the levels that it lacks in the background, to take the place of the rest.
    void ReadSharper() {
        Read(std::launch::async);
        asked = true;
        waiting.push_back(this);
    }

    std::string file_;
    glm::ivec2 size_;
    float pixelsPerUnit_;
    bool packed_;
    std::future<Contents> read_;
    std::vector<PicturePatch> cut_;
    float finest_ = kInfinity;  // the fewest texels to a pixel that a draw has shown
    int spared_ = 0;            // of what is on the device
};

namespace {

using Pictures = std::map<std::string, Picture, std::less<>>;

// Above this many pixels to a unit, a picture is drawn so much smaller that it needs mipmaps.
constexpr float kDense = 80;
constexpr auto kLoadAheadTime = 3ms;
constexpr std::size_t kReadAtOnce = 4;
// A picture is held twice over while it is decoded, and once more as it goes to the device, so
// large ones are read alone.
constexpr long kPixelsAtOnce = 1 << 20;
// What has been out of reach of the cameras that long gives its pixels back.
constexpr std::int64_t kIdleFrames = 600;
constexpr std::int64_t kSweepEvery = 60;

// Starts reading the next few that wait, as many at once as memory allows.
void ReadNextFew() {
    long pixels = 0;
    for (std::size_t i = 0; i < std::min(waiting.size(), kReadAtOnce); ++i) {
        pixels += long{waiting[i]->Width()} * waiting[i]->Height();
        if (i > 0 && pixels > kPixelsAtOnce) break;
        waiting[i]->ReadAhead();
    }
}

// The index lists a picture's pixels before its size, and that before its pivot.
Pictures ReadIndex() {
    Pictures pictures;
    Picture* picture = nullptr;
    int width = 0;
    int height = 0;
    std::istringstream lines(content::ReadText("art/index.txt").value_or(""));
    std::istringstream words;
    for (std::string line, key; std::getline(lines, line);) {
        words.clear();
        words.str(line);
        Vec2 pair{};
        if (!(words >> key)) continue;
        if (key == "picture") {
            words >> key;
            picture = &pictures[key];
            picture->name = key;
        } else if (!picture) {
            continue;
        } else if (key == "same") {
            // Drawn alike in another palette, so the two share one file and its pixels.
            const std::string name = picture->name;
            const auto twin = words >> key ? pictures.find(key) : pictures.end();
            if (twin == pictures.end()) {
                pictures.erase(name);
                picture = nullptr;
                continue;
            }
            *picture = twin->second;
            picture->name = name;
        } else if (key == "pixels") {
            words >> width >> height;
        } else if (key == "size" && words >> pair.x >> pair.y) {
            picture->area = {{0, 0}, pair};
            const std::string file = "art/" + picture->name + ".webp";
            const float pixelsPerUnit = static_cast<float>(width) / pair.x;
            const bool dense = pixelsPerUnit > kDense;
            picture->pixels =
                std::make_shared<PictureTexture>(file, width, height, pixelsPerUnit, dense, false);
            picture->patched = dense ? picture->pixels
                                     : std::make_shared<PictureTexture>(file, width, height,
                                                                        pixelsPerUnit, false, true);
        } else if (key == "pivot" && words >> pair.x >> pair.y) {
            picture->area = {-pair * picture->Size(), (1.f - pair) * picture->Size()};
        } else if (key == "border") {
            for (int side = 0; side < 4; ++side) words >> picture->border[side];
        } else if (key == "outline") {
            std::vector<Vec2>& shape = picture->outlines.emplace_back();
            while (words >> pair.x >> pair.y) shape.push_back(pair);
        }
    }
    return pictures;
}

// Never destroyed: at exit the graphics device may already be gone.
Pictures& All() {
    static Pictures* const pictures = new Pictures(ReadIndex());
    return *pictures;
}

}  // namespace

const Picture* Picture::Find(std::string_view name) {
    const auto found = All().find(name);
    return found != All().end() ? &found->second : nullptr;
}

PictureTexture& Picture::TextureFor(Drawn drawn) const {
    return drawn == Drawn::Whole ? *pixels : *patched;
}

void Picture::Expect(Drawn drawn) const {
    PictureTexture& texture = TextureFor(drawn);
    texture.used = Clock::Frame();
    if (!std::exchange(texture.asked, true)) waiting.push_back(&texture);
}

void Picture::LoadAhead() {
    // Once in a frame, however often it is drawn.
    static std::int64_t swept = -1;
    if (Clock::Frame() % kSweepEvery == 0 && std::exchange(swept, Clock::Frame()) != swept) {
        for (auto& [name, picture] : All()) {
            for (PictureTexture* texture : {picture.pixels.get(), picture.patched.get()}) {
                if (texture->IdleFor(kIdleFrames)) texture->Forget();
            }
        }
        GiveBackFreedMemory();
    }
    // Those let go of while they waited are left for the next Expect().
    std::erase_if(waiting, [](const PictureTexture* each) { return !each->asked; });
    const auto end = std::chrono::steady_clock::now() + kLoadAheadTime;
    while (!waiting.empty() && std::chrono::steady_clock::now() < end) {
        ReadNextFew();
        if (waiting.front()->IsBeingRead()) return;
        waiting.front()->Handle();
        waiting.pop_front();
    }
}

void Picture::ReadAhead() {
    std::erase_if(waiting, [](const PictureTexture* each) { return !each->asked; });
    ReadNextFew();
}

void Picture::ReleaseAll() {
    waiting.clear();
    for (auto& [name, picture] : All()) {
        picture.pixels->Forget();
        picture.patched->Forget();
    }
}

bool Picture::Ready(Drawn drawn) const {
    return TextureFor(drawn).IsRead();
}

int Picture::LateReads() {
    return PictureTexture::lateReads;
}

TextureRef Picture::GetTexture() const {
    return pixels;
}

const std::vector<PicturePatch>& Picture::Patches() const {
    return patched->Patches();
}

Texture& Picture::PatchTexture() const {
    return *patched;
}

}  // namespace talvoro
