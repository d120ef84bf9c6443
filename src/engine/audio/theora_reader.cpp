/*
 * Takes the video stream out of an Ogg file held in memory and turns its pictures into RGB
 * bitmaps. The constructor hands all the bytes to libogg and reads the headers; after that,
 * `Advance` decodes one packet and `Picture` converts what was decoded last. Pages are drawn in
 * only when `PeekPacket` runs out of packets. Packets are looked at first and taken out after use,
 * because the end of the headers shows only at the first packet that is not one.
 */
#include "engine/audio/theora_reader.h"

#include <theora/theoradec.h>

namespace engine {
namespace {

constexpr uint32_t kLongestSide = 4096;

/// Whether `page` opens a stream whose first packet begins with `signature`.
bool Opens(const ogg_page& page, std::string_view signature) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
    return ogg_page_bos(&page) && body.starts_with(signature);
}

int SampleOf(const th_img_plane& plane, uint32_t x, uint32_t y) {
    // The stride can be negative, so `y` is made signed before the product; unsigned arithmetic
    // would wrap.
    return plane.data[static_cast<ptrdiff_t>(y) * plane.stride + x];
}

/// The Rec. 601 conversion, in 256ths.
Color32 ToRgb(int luma, int blue, int red) {
    // Adding 128 rounds to the nearest step. With neutral chroma of 128, luma 16 gives 0 and 235
    // gives 255; anything beyond is clamped.
    auto channel = [](int value) { return static_cast<uint8_t>(std::clamp((value + 128) >> 8, 0, 255)); };
    const int grey = 298 * (luma - 16);
    return {channel(grey + 409 * (red - 128)), channel(grey - 100 * (blue - 128) - 208 * (red - 128)),
            channel(grey + 516 * (blue - 128)), 255};
}

}  // namespace

struct TheoraReader::Decoder {
    Decoder() {
        ogg_sync_init(&file);
        ogg_stream_init(&stream, 0);
        th_info_init(&info);
        th_comment_init(&comment);
    }

    // Runs also when reading the headers throws, as `decoder` is a complete member by then.
    // `context` and `setup` may still be null, which both free functions accept.
    ~Decoder() {
        th_decode_free(context);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        ogg_stream_clear(&stream);
        ogg_sync_clear(&file);
    }

    /// Hands the next page to the video stream, which ignores those of other streams.
    bool ReadPage() {
        ogg_page page;
        // The whole file is in the buffer already, so a page that is incomplete now will stay so.
        if (ogg_sync_pageout(&file, &page) != 1) {
            return false;
        }
        hasSound |= Opens(page, "\x01vorbis");
        if (!hasVideo && Opens(page, "\x80theora")) {
            hasVideo = true;
            // The stream was set up with serial number 0, and libogg refuses pages whose number
            // differs. Later Theora streams are ignored.
            ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
        }
        if (hasVideo) {
            ogg_stream_pagein(&stream, &page);
        }
        return true;
    }

    /// False after the stream's last packet.
    bool PeekPacket(ogg_packet& packet) {
        int result = 0;
        while ((result = ogg_stream_packetpeek(&stream, &packet)) == 0) {
            // Checked before more pages are read, so that a proper end is not taken for a file cut
            // short.
            if (ogg_stream_eos(&stream)) {
                return false;
            }
            if (!ReadPage()) {
                throw std::runtime_error(hasVideo ? "it is damaged or cut short" : "it is not Theora");
            }
        }
        if (result < 0) {
            throw std::runtime_error("a part of it is missing");
        }
        return true;
    }

    void ReadHeaders() {
        ogg_packet packet;
        int result = 1;
        // The result is positive for a header, 0 for the first picture packet, which stays in the
        // stream for `Advance`, and negative for damage. If the stream ends among the headers it
        // is still positive, and is refused below.
        while (PeekPacket(packet) && (result = th_decode_headerin(&info, &comment, &setup, &packet)) > 0) {
            ogg_stream_packetout(&stream, nullptr);
        }
        // Tested before the decoder is allocated, so that a header cannot demand a huge one.
        const bool fits = std::max(info.frame_width, info.frame_height) <= kLongestSide &&
                          std::min(info.pic_width, info.pic_height) > 0;
        if (result != 0 || !fits || !(context = th_decode_alloc(&info, setup))) {
            throw std::runtime_error("its headers are damaged, or it is too large");
        }
    }

    ogg_sync_state file;
    ogg_stream_state stream;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
    bool hasVideo = false;
    bool hasSound = false;
};

TheoraReader::TheoraReader(std::string_view bytes) : decoder(std::make_unique<Decoder>()) {
    const auto size = static_cast<long>(bytes.size());
    char* buffer = size > 0 ? ogg_sync_buffer(&decoder->file, size) : nullptr;
    if (!buffer) {
        throw std::runtime_error("the file is missing, empty or too large");
    }
    bytes.copy(buffer, size);
    ogg_sync_wrote(&decoder->file, size);
    decoder->ReadHeaders();
}

TheoraReader::~TheoraReader() = default;

double TheoraReader::FramesPerSecond() const {
    // The rate is a fraction, such as 30000/1001 for 29.97; whole-number division would give 29.
    return static_cast<double>(decoder->info.fps_numerator) / decoder->info.fps_denominator;
}

bool TheoraReader::HasSound() const {
    return decoder->hasSound;
}

bool TheoraReader::Advance() {
    ogg_packet packet;
    if (!decoder->PeekPacket(packet)) {
        return false;
    }
    // Only negative results are errors. A packet that repeats the previous picture returns a
    // positive one, and counts as a picture too.
    if (th_decode_packetin(decoder->context, &packet, nullptr) < 0) {
        throw std::runtime_error("a picture is damaged");
    }
    ogg_stream_packetout(&decoder->stream, nullptr);
    return true;
}

Bitmap TheoraReader::Picture() const {
    const th_info& info = decoder->info;
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(decoder->context, planes);
    // Chroma is halved in width for 4:2:2, and in both directions for 4:2:0. Columns 6 and 7 then
    // share chroma column 3.
    const int shiftX = info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int shiftY = info.pixel_fmt == TH_PF_420 ? 1 : 0;

    Bitmap picture({info.pic_width, info.pic_height});
    for (int row = 0; row < picture.size.y; ++row) {
        // Row 0 of the bitmap takes the picture's last line, so the image is turned over here.
        const uint32_t y = info.pic_y + info.pic_height - 1 - row;
        for (int column = 0; column < picture.size.x; ++column) {
            const uint32_t x = info.pic_x + column;
            picture.At(column, row) =
                ToRgb(SampleOf(planes[0], x, y), SampleOf(planes[1], x >> shiftX, y >> shiftY),
                      SampleOf(planes[2], x >> shiftX, y >> shiftY));
        }
    }
    return picture;
}

}  // namespace engine
