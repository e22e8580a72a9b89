/*
 * Loads a film into memory as separate compressed packets. The first three become the headers and
 * the rest the frames, and the clip is handed out only if the decoder accepts those headers.
 */
#include "engine/video/video_clip.h"

#include <ogg/ogg.h>

#include <fstream>

#include "engine/core/content.h"
#include "engine/video/theora.h"

namespace talvoro {
namespace {

constexpr int kHeaderPackets = 3;
constexpr long kChunk = 1 << 16;

// The packets of the file's first stream.
std::vector<VideoClip::Packet> ReadPackets(const std::filesystem::path& path) {
    std::vector<VideoClip::Packet> packets;
    std::ifstream file(path, std::ios::binary);
    ogg_sync_state pages;
    ogg_stream_state stream;
    ogg_sync_init(&pages);
    ogg_stream_init(&stream, 0);
    while (file) {
        file.read(ogg_sync_buffer(&pages, kChunk), kChunk);
        // The last read usually falls short and ends the loop, but its bytes still count. A file
        // that can't be opened yields no packets.
        ogg_sync_wrote(&pages, file.gcount());
        for (ogg_page page; ogg_sync_pageout(&pages, &page) > 0;) {
            // Takes the serial number of the first beginning page; the library then turns away
            // pages of other streams.
            if (packets.empty() && ogg_page_bos(&page)) {
                ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
            }
            ogg_stream_pagein(&stream, &page);
            for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) > 0;) {
                // Copied, because the packet's memory belongs to the stream and is reused.
                packets.emplace_back(packet.packet, packet.packet + packet.bytes);
            }
        }
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&pages);
    return packets;
}

}  // namespace

std::shared_ptr<const VideoClip> VideoClip::Load(const std::string& name) {
    const auto file = content::Locate("video/" + name + ".ogv");
    return file ? Read(*file) : nullptr;
}

std::shared_ptr<const VideoClip> VideoClip::Read(const std::filesystem::path& file) {
    auto clip = std::make_shared<VideoClip>();
    clip->frames = ReadPackets(file);
    // Three packets would be headers without a picture; four make a film of one frame.
    if (clip->frames.size() <= kHeaderPackets) return nullptr;
    const auto firstFrame = clip->frames.begin() + kHeaderPackets;
    clip->headers.assign(clip->frames.begin(), firstFrame);
    clip->frames.erase(clip->frames.begin(), firstFrame);
    return TheoraDecoder::ReadHeaders(*clip) ? clip : nullptr;
}

}  // namespace talvoro
