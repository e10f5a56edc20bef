/*
 * Decodes an Ogg file's video into RGB images in two layers: one feeds blocks of the file through
 * libogg until a whole packet comes out, the other hands those packets to libtheora and converts
 * the planes it gives back. The header packets have to be taken, in order, before a decoder can
 * exist, so the stream reads them as it is built and counts as open only if that worked. The place
 * in the file is shared by headers and frames, so frames come strictly forward.
 */
#include "desktop/video/TheoraDecoder.h"

#include <theora/theoradec.h>

#include <fstream>

#include "engine/graphics/Image.h"

namespace vantrel {
namespace {

constexpr long READ_SIZE = 8192;
// Checked against the size in the headers before the decoder allocates its frames.
constexpr unsigned LARGEST_SIDE = 8192;

/// The packets of an Ogg file's first Theora stream.
class PacketReader {
public:
    explicit PacketReader(const std::filesystem::path& path) : _file(path, std::ios::binary) { ogg_sync_init(&_sync); }
    PacketReader(const PacketReader&) = delete;
    PacketReader& operator=(const PacketReader&) = delete;
    ~PacketReader() {
        // Until a Theora stream has been found `_stream` is uninitialised, and must not be
        // cleared.
        if (_hasStream) ogg_stream_clear(&_stream);
        ogg_sync_clear(&_sync);
    }

    /// The packet's data lasts until the next call.
    bool Next(ogg_packet& packet) {
        // Packets already held are handed out before another page is read. A packet that spans
        // pages gives 0 until its last page is in.
        while (!_hasStream || ogg_stream_packetout(&_stream, &packet) != 1) {
            ogg_page page;
            if (!NextPage(page)) return false;
            if (!_hasStream && BeginsTheora(page))
                _hasStream = ogg_stream_init(&_stream, ogg_page_serialno(&page)) == 0;
            // The stream refuses the pages of the file's other streams.
            if (_hasStream) ogg_stream_pagein(&_stream, &page);
        }
        return true;
    }

private:
    static bool BeginsTheora(const ogg_page& page) {
        // Only a stream's first page carries this flag, and Theora's first header starts with
        // these seven bytes.
        return ogg_page_bos(&page) &&
               std::string_view(reinterpret_cast<const char*>(page.body), page.body_len).starts_with("\x80theora");
    }

    bool NextPage(ogg_page& page) {
        for (int found = 0; (found = ogg_sync_pageout(&_sync, &page)) != 1;) {
            // Negative means bytes were skipped to find a page. The buffer may still hold one, so
            // it is asked again before more is read.
            if (found < 0) continue;
            _file.read(ogg_sync_buffer(&_sync, READ_SIZE), READ_SIZE);
            // The last block may be short and still counts. Only a read that brings nothing is the
            // end, as is a file that did not open.
            if (_file.gcount() == 0) return false;
            ogg_sync_wrote(&_sync, _file.gcount());
        }
        return true;
    }

    std::ifstream _file;
    ogg_sync_state _sync;
    ogg_stream_state _stream;
    bool _hasStream = false;
};

/// From the studio range of ITU-R BT.601.
Pixel ToPixel(int luma, int blue, int red) {
    // Luma 16..235 becomes 0..1, and chroma 16..240 becomes -0.5..0.5. So 235, 128, 128 gives
    // white and 16, 128, 128 gives black.
    const float y = static_cast<float>(luma - 16) / 219;
    const float b = static_cast<float>(blue - 128) / 224;
    const float r = static_cast<float>(red - 128) / 224;
    return Pixel::From({y + 1.402f * r, y - 0.344136f * b - 0.714136f * r, y + 1.772f * b, 1});
}

class TheoraStream : public VideoStream {
public:
    explicit TheoraStream(const std::filesystem::path& path) : _packets(path) {
        th_info_init(&_info);
        ReadHeaders();
    }
    ~TheoraStream() override {
        if (_decoder) th_decode_free(_decoder);
        th_info_clear(&_info);
    }

    bool isOpen() const { return _decoder != nullptr; }

    float framesPerSecond() const override {
        return static_cast<float>(_info.fps_numerator) / static_cast<float>(_info.fps_denominator);
    }

    bool ReadFrame(Image& frame) override {
        ogg_packet packet;
        th_ycbcr_buffer planes;
        // False stands for the end of the file as well as for a broken packet, and `frame` is then
        // left as it was. A packet that repeats the last picture returns a positive code, and that
        // picture is converted again.
        if (!_packets.Next(packet) || th_decode_packetin(_decoder, &packet, nullptr) < 0) return false;
        if (th_decode_ycbcr_out(_decoder, planes) != 0) return false;
        frame = ToImage(planes);
        return true;
    }

private:
    void ReadHeaders() {
        constexpr int HEADER_COUNT = 3;
        th_comment comment;
        th_comment_init(&comment);
        th_setup_info* setup = nullptr;
        int headers = 0;
        // The count is tested before `Next`, so the first packet of video is not swallowed here
        // but left for `ReadFrame`.
        for (ogg_packet packet; headers < HEADER_COUNT && _packets.Next(packet); ++headers) {
            if (th_decode_headerin(&_info, &comment, &setup, &packet) <= 0) break;
        }
        if (headers == HEADER_COUNT && std::max(_info.frame_width, _info.frame_height) <= LARGEST_SIDE) {
            _decoder = th_decode_alloc(&_info, setup);
        }
        // The setup serves only to allocate the decoder. It is freed on every path, and may be
        // null here.
        th_setup_free(setup);
        th_comment_clear(&comment);
    }

    Image ToImage(const th_ycbcr_buffer planes) const {
        // Chroma may be stored at half size: 4:2:0 halves both directions, 4:2:2 the columns
        // alone, 4:4:4 neither. With a shift of 1, picture row 5 reads chroma row 2.
        const int columnShift = planes[1].width < planes[0].width ? 1 : 0;
        const int rowShift = planes[1].height < planes[0].height ? 1 : 0;
        Image image(static_cast<int>(_info.pic_width), static_cast<int>(_info.pic_height));
        for (int y = 0; y < image.height(); ++y) {
            // Coded frames have sides in multiples of 16, so 1080 visible rows sit in a frame of
            // 1088. The offsets lead past the margin, and are added before the chroma shift.
            const std::ptrdiff_t row = y + _info.pic_y;
            const unsigned char* luma = planes[0].data + row * planes[0].stride;
            const unsigned char* blue = planes[1].data + (row >> rowShift) * planes[1].stride;
            const unsigned char* red = planes[2].data + (row >> rowShift) * planes[2].stride;
            for (int x = 0; x < image.width(); ++x) {
                const unsigned column = x + _info.pic_x;
                image.at(x, y) = ToPixel(luma[column], blue[column >> columnShift], red[column >> columnShift]);
            }
        }
        return image;
    }

    PacketReader _packets;
    th_info _info;
    th_dec_ctx* _decoder = nullptr;
};

}  // namespace

std::unique_ptr<VideoStream> TheoraDecoder::Open(const std::filesystem::path& path) {
    auto stream = std::make_unique<TheoraStream>(path);
    // A missing file, one without Theora and one with broken headers all end here as null.
    return stream->isOpen() ? std::move(stream) : nullptr;
}

}  // namespace vantrel
