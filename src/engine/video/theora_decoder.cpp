/*
 * Decompresses Theora packets into RGBA images. A State sets up the library from the clip's header
 * packets, and Decode feeds it frame packets in order, then converts the last picture. Frames
 * build on those before them, so next_ records where the library has got to.
 */
#include <theora/theoradec.h>

#include <algorithm>

#include "engine/video/theora.h"

namespace talvoro {
namespace {

// The library reads packets through a pointer that isn't const, but doesn't write to them.
ogg_packet View(const VideoClip::Packet& bytes) {
    return {.packet = const_cast<unsigned char*>(bytes.data()), .bytes = std::ssize(bytes)};
}

bool IsKeyFrame(const VideoClip::Packet& bytes) {
    ogg_packet packet = View(bytes);
    return th_packet_iskeyframe(&packet) == 1;
}

// Drops eight fractional bits, rounding to nearest. Luma 235 comes in as 298 * 219 = 65262 and
// gives 255; luma 255 would give 278, so the result is clamped.
std::uint8_t ToByte(int fixedPoint) {
    return static_cast<std::uint8_t>(std::clamp((fixedPoint + 128) >> 8, 0, 255));
}

// From studio-range Y'CbCr (BT.601), with one colour sample to four pixels.
Image ToImage(const th_ycbcr_buffer& planes, const th_info& info) {
    Image image{static_cast<int>(info.pic_width), static_cast<int>(info.pic_height)};
    image.pixels.resize(std::size_t{4} * image.width * image.height);
    std::uint8_t* out = image.pixels.data();
    const int left = static_cast<int>(info.pic_x);
    const int top = static_cast<int>(info.pic_y);
    for (int y = top; y < top + image.height; ++y) {
        const std::uint8_t* lumas = planes[0].data + y * planes[0].stride;
        // The colour planes have half the rows and half the columns, so rows 6 and 7 both read
        // colour row 3.
        const std::uint8_t* blues = planes[1].data + y / 2 * planes[1].stride;
        const std::uint8_t* reds = planes[2].data + y / 2 * planes[2].stride;
        for (int x = left; x < left + image.width; ++x) {
            const int luma = 298 * (lumas[x] - 16);
            const int blue = blues[x / 2] - 128;
            const int red = reds[x / 2] - 128;
            *out++ = ToByte(luma + 409 * red);
            *out++ = ToByte(luma - 100 * blue - 208 * red);
            *out++ = ToByte(luma + 516 * blue);
            *out++ = 255;
        }
    }
    return image;
}

}  // namespace

struct TheoraDecoder::State {
    th_info info;
    th_dec_ctx* context = nullptr;  // null when the headers are at fault

    explicit State(const VideoClip& clip) {
        th_info_init(&info);
        th_comment comment;
        th_comment_init(&comment);
        th_setup_info* setup = nullptr;
        bool sound = true;
        for (const VideoClip::Packet& header : clip.headers) {
            ogg_packet packet = View(header);
            packet.b_o_s = &header == &clip.headers.front();
            // After one failure the rest are skipped, since && stops short.
            sound = sound && th_decode_headerin(&info, &comment, &setup, &packet) > 0;
        }
        // ToImage halves the colour coordinates both ways, which fits 4:2:0 alone. The context
        // keeps what it needs of the setup, so that can be freed next.
        if (sound && info.pixel_fmt == TH_PF_420) context = th_decode_alloc(&info, setup);
        th_setup_free(setup);
        th_comment_clear(&comment);
    }
    ~State() { th_decode_free(context); }
};

TheoraDecoder::TheoraDecoder(const VideoClip& clip)
    : clip_(clip), state_(std::make_unique<State>(clip)) {}

TheoraDecoder::~TheoraDecoder() = default;

bool TheoraDecoder::ReadHeaders(VideoClip& clip) {
    const State state(clip);
    if (!state.context) return false;
    clip.width = static_cast<int>(state.info.pic_width);
    clip.height = static_cast<int>(state.info.pic_height);
    clip.framesPerSecond =
        static_cast<double>(state.info.fps_numerator) / state.info.fps_denominator;
    return true;
}

// With key frames at 0 and 64 and next_ at 70, asking for 72 decodes 70 to 72, and asking for 10
// starts over from 0. Asking for 72 again goes back to 64, because next_ is then 73.
Image TheoraDecoder::Decode(int frame) {
    frame = std::clamp(frame, 0, static_cast<int>(clip_.frames.size()) - 1);
    // Back to the nearest key frame, unless going on from the last one decoded is shorter.
    int from = frame;
    while (from > 0 && from != next_ && !IsKeyFrame(clip_.frames[from])) --from;
    for (next_ = from; next_ <= frame; ++next_) {
        const ogg_packet packet = View(clip_.frames[next_]);
        th_decode_packetin(state_->context, &packet, nullptr);
    }
    th_ycbcr_buffer planes;
    // The planes point into the decoder's own memory, so ToImage copies them out before another
    // packet goes in.
    th_decode_ycbcr_out(state_->context, planes);
    return ToImage(planes, state_->info);
}

}  // namespace talvoro
