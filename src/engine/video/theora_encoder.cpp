/*
 * Compresses RGB frames with Theora and writes them to a file as Ogg pages. The constructor fixes
 * the format and writes the headers; after that each Add converts a frame into the shared planes,
 * encodes it and writes the packets that come out. Calls to Add must not overlap, and the stream
 * is ended only by the one marked as last.
 */
#include <theora/theoraenc.h>

#include <array>
#include <fstream>
#include <stdexcept>

#include "engine/video/theora.h"

namespace talvoro {
namespace {

constexpr int kQuality = 40;  // of 63; at 60 a film is twice the size
constexpr int kSpeedLevel = 1;
constexpr int kBlock = 16;  // a coded frame is a whole number of these

// 540 becomes 555 / 16 = 34 blocks, which is 544; 960 is a whole number of blocks already and
// stays.
int RoundUpToBlocks(int pixels) {
    return (pixels + kBlock - 1) / kBlock * kBlock;
}

}  // namespace

struct TheoraEncoder::State {
    std::ofstream file;
    th_info info;
    th_enc_ctx* context = nullptr;
    ogg_stream_state stream;
    std::array<std::vector<std::uint8_t>, 3> samples;
    th_ycbcr_buffer planes;

    State() { ogg_stream_init(&stream, /*serial number*/ 1); }
    ~State() {
        // The context is null when the constructor refuses a size; freeing null does nothing.
        th_encode_free(context);
        ogg_stream_clear(&stream);
    }

    // Sized by the coded frame, not the picture: 960 by 540 needs 960 by 544 for luma and 480 by
    // 272 for each colour. The planes point into samples, so those vectors must not be resized
    // afterwards.
    void MakePlanes() {
        for (int i = 0; i < 3; ++i) {
            const int shrink = i == 0 ? 1 : 2;
            const int width = static_cast<int>(info.frame_width) / shrink;
            const int height = static_cast<int>(info.frame_height) / shrink;
            samples[i].resize(static_cast<std::size_t>(width) * height);
            planes[i] = {width, height, width, samples[i].data()};
        }
    }

    // To studio-range Y'CbCr (BT.601), a square of four pixels at a time.
    void FillPlanes(const std::uint8_t* rgb) {
        // Both are even, as the constructor demands; otherwise the last square would reach past
        // the picture.
        const int width = static_cast<int>(info.pic_width);
        const int height = static_cast<int>(info.pic_height);
        for (int y = 0; y < height; y += 2) {
            for (int x = 0; x < width; x += 2) {
                int r = 0;
                int g = 0;
                int b = 0;
                for (int corner = 0; corner < 4; ++corner) {
                    const int column = x + corner % 2;
                    const int row = y + corner / 2;
                    const std::uint8_t* pixel = rgb + 3 * (row * width + column);
                    Put(0, column, row,
                        16 + ((66 * pixel[0] + 129 * pixel[1] + 25 * pixel[2] + 128) >> 8));
                    r += pixel[0];
                    g += pixel[1];
                    b += pixel[2];
                }
                // The sums cover four pixels, so the shift is 10 rather than 8, which averages
                // them as well. The weights add up to zero, so any grey gives 128; pure blue gives
                // 240 here.
                Put(1, x / 2, y / 2, 128 + ((-38 * r - 74 * g + 112 * b + 512) >> 10));
                Put(2, x / 2, y / 2, 128 + ((112 * r - 94 * g - 18 * b + 512) >> 10));
            }
        }
    }

    void Put(int plane, int x, int y, int value) {
        planes[plane].data[y * planes[plane].stride + x] = static_cast<std::uint8_t>(value);
    }

    void WritePacket(ogg_packet& packet, bool endPage) {
        ogg_stream_packetin(&stream, &packet);
        // A pageout waits until enough has gathered for a page, while a flush forces out what is
        // left.
        const auto nextPage = endPage ? ogg_stream_flush : ogg_stream_pageout;
        for (ogg_page page; nextPage(&stream, &page) != 0;) {
            file.write(reinterpret_cast<const char*>(page.header), page.header_len);
            file.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
        // Flushing after each packet brings a full disk to light early. A file that didn't open
        // fails here too, at the first header.
        if (!file.flush()) throw std::runtime_error("the film can't be written");
    }
};

TheoraEncoder::TheoraEncoder(const std::filesystem::path& file, int width, int height,
                             int framesPerSecond)
    : state_(std::make_unique<State>()) {
    th_info& info = state_->info;
    th_info_init(&info);
    info.frame_width = RoundUpToBlocks(width);
    info.frame_height = RoundUpToBlocks(height);
    info.pic_width = width;
    info.pic_height = height;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = kQuality;
    if (width % 2 == 0 && height % 2 == 0) state_->context = th_encode_alloc(&info);
    if (!state_->context) throw std::runtime_error("a film can't be of that size");
    int speed = kSpeedLevel;
    th_encode_ctl(state_->context, TH_ENCCTL_SET_SPLEVEL, &speed, sizeof speed);
    state_->MakePlanes();

    state_->file.open(file, std::ios::binary);
    th_comment comment;
    th_comment_init(&comment);
    // Each header ends its page, so the first frame starts on a fresh one, as Ogg Theora requires.
    for (ogg_packet packet; th_encode_flushheader(state_->context, &comment, &packet) > 0;) {
        state_->WritePacket(packet, true);
    }
}

TheoraEncoder::~TheoraEncoder() = default;

void TheoraEncoder::Add(const std::vector<std::uint8_t>& rgb, bool isLast) {
    // FillPlanes reads through a bare pointer, so the size is checked first: 960 by 540 takes
    // 1555200 bytes.
    if (rgb.size() != std::size_t{3} * state_->info.pic_width * state_->info.pic_height) {
        throw std::runtime_error("a frame isn't of the film's size");
    }
    state_->FillPlanes(rgb.data());
    th_encode_ycbcr_in(state_->context, state_->planes);
    // On the last frame the library marks the final packet as the stream's end, and WritePacket
    // flushes it.
    for (ogg_packet packet; th_encode_packetout(state_->context, isLast, &packet) > 0;) {
        state_->WritePacket(packet, isLast);
    }
}

}  // namespace talvoro
