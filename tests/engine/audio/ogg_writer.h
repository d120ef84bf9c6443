/*
 * Encodes small Ogg files in memory with libvorbis and libtheora, as input for tests of sound and
 * video. Each encoder hands its packets to an OggPages, headers first, and returns the finished
 * pages as separate strings. Interleave then joins the pages of one or two streams into a file.
 * Keeping pages apart until then lets a test remove one.
 */
#pragma once

#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include "engine/audio/waveform.h"

namespace engine {

/// The pages of one Ogg stream, with a packet on each.
class OggPages {
public:
    // The serial number tells streams in one file apart, so sound uses 1 and video 2.
    explicit OggPages(int serial) { ogg_stream_init(&stream, serial); }
    ~OggPages() { ogg_stream_clear(&stream); }

    void Add(ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        // Flushing ends the page after each packet instead of waiting until it is full. A packet
        // too large for one page makes the loop run more than once.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            // The page points into memory of the stream that later calls reuse, so header and body
            // are copied at once.
            pages.emplace_back(reinterpret_cast<char*>(page.header), page.header_len);
            pages.back().append(reinterpret_cast<char*>(page.body), page.body_len);
        }
    }

    std::vector<std::string> pages;

private:
    ogg_stream_state stream;
};

/// A file of the streams' pages in turn.
inline std::string Interleave(std::vector<std::string> first, std::vector<std::string> second = {}) {
    // The shorter list is filled up with empty strings: with 3 and 5 pages, the last two turns add
    // only the second stream's. Taking turns from index 0 puts both streams' opening pages first,
    // as Ogg requires.
    first.resize(std::max(first.size(), second.size()));
    second.resize(first.size());
    std::string file;
    for (size_t i = 0; i < first.size(); ++i) {
        file += first[i] + second[i];
    }
    return file;
}

inline std::vector<std::string> EncodeVorbis(const Waveform& mono) {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
    vorbis_encode_init_vbr(&info, 1, mono.rate, 0.5f);
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);

    OggPages stream(1);
    ogg_packet headers[3];
    // A decoder needs these three packets in this order before any sound.
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) {
        stream.Add(header);
    }
    // The buffer belongs to the encoder and has room for just the count asked for. The encoder
    // takes floats from -1 to 1.
    std::ranges::transform(mono.samples, vorbis_analysis_buffer(&encoder, mono.samples.size())[0],
                           [](int16_t sample) { return sample / 32768.f; });
    vorbis_analysis_wrote(&encoder, mono.samples.size());
    // Writing zero samples marks the end. Without it the encoder would go on waiting for more and
    // hold back the last blocks.
    vorbis_analysis_wrote(&encoder, 0);
    // The packet is added in the loop's step, after the body has filled it.
    for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1; stream.Add(packet)) {
        vorbis_analysis(&block, &packet);
    }
    // Released in the reverse order of setting up, since the block refers to the encoder state and
    // that to the info.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return stream.pages;
}

/// One second of a square picture, at ten frames a second. Its lower half is white; its upper half is red for
/// half a second, and then blue.
inline std::vector<std::string> EncodeTheora() {
    // Theora needs frame sides that are multiples of 16.
    constexpr int kSide = 32;
    constexpr int kFrames = 10;
    using YCbCr = std::array<uint8_t, 3>;
    constexpr YCbCr kWhite{235, 128, 128};
    constexpr YCbCr kRed{81, 90, 240};
    constexpr YCbCr kBlue{41, 240, 110};

    th_info info;
    th_info_init(&info);
    info.frame_width = info.frame_height = info.pic_width = info.pic_height = kSide;
    info.fps_numerator = kFrames;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_comment comment;
    th_comment_init(&comment);

    OggPages stream(2);
    ogg_packet packet;
    // The headers must be drained before the first picture is handed in.
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        stream.Add(packet);
    }
    for (int frame = 0; frame < kFrames; ++frame) {
        std::vector<uint8_t> samples[3];
        th_ycbcr_buffer planes;
        for (int i = 0; i < 3; ++i) {
            // In 4:2:0 the two colour planes have half the width and height: 16 by 16 beside 32 by
            // 32 for brightness.
            const int side = i == 0 ? kSide : kSide / 2;
            // Rows run from the top, so the first half of the samples is the upper half: for
            // brightness 512 coloured ones, then white up to 1024. Frames 0 to 4 are red and 5 to
            // 9 blue.
            samples[i].assign(side * side / 2, (frame < kFrames / 2 ? kRed : kBlue)[i]);
            samples[i].resize(side * side, kWhite[i]);
            planes[i] = {side, side, side, samples[i].data()};
        }
        th_encode_ycbcr_in(encoder, planes);
        // The flag on the last frame marks the end of the stream in its packet.
        while (th_encode_packetout(encoder, frame == kFrames - 1, &packet) > 0) {
            stream.Add(packet);
        }
    }
    th_encode_free(encoder);
    return stream.pages;
}

}  // namespace engine
