/*
 * Encodes a small test video in memory with libtheora and wraps it in Ogg. The header packets come
 * first, then those of the frames, and WritePage appends each packet's pages to the string that
 * the caller gets.
 */
#include "support/TestClip.h"

#include <theora/theoraenc.h>

#include <array>
#include <vector>

namespace vantrel {
namespace {

// Theora codes frames whose sides are multiples of 16, so the 30 × 20 picture lies within a 32 ×
// 32 frame.
constexpr int SIDE = 32;

// Flushing after each packet leaves nothing waiting in the stream when it is cleared.
void WritePage(ogg_stream_state& stream, ogg_packet& packet, std::string& file) {
    ogg_stream_packetin(&stream, &packet);
    for (ogg_page page; ogg_stream_flush(&stream, &page);) {
        file.append(reinterpret_cast<char*>(page.header), page.header_len);
        file.append(reinterpret_cast<char*>(page.body), page.body_len);
    }
}

}  // namespace

std::string EncodeClip() {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.frame_height = SIDE;
    info.pic_width = 30;
    info.pic_height = 20;
    info.fps_numerator = 10;
    info.fps_denominator = 1;
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);

    std::string file;
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);
    th_comment comment{};
    ogg_packet packet;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) WritePage(stream, packet, file);

    for (int frame = 0; frame < 10; ++frame) {
        const std::array<int, 3> color = frame < 5 ? std::array{81, 90, 240} : std::array{41, 240, 110};
        std::vector<unsigned char> samples[3];
        th_ycbcr_buffer planes;
        for (int plane = 0; plane < 3; ++plane) {
            // Theora's default pixel format halves both sides of the colour planes: 1024 samples
            // of brightness, 256 of each colour.
            const int side = plane == 0 ? SIDE : SIDE / 2;
            samples[plane].assign(side * side, color[plane]);
            planes[plane] = {side, side, side, samples[plane].data()};
        }
        th_encode_ycbcr_in(encoder, planes);
        while (th_encode_packetout(encoder, frame == 9, &packet) > 0) WritePage(stream, packet, file);
    }
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return file;
}

}  // namespace vantrel
