// OGG Vorbis encoder.
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace soundgen {

namespace {

// Streams samples through libvorbis and libogg: chunks go into the analysis buffer, come out as
// blocks, become packets, and are gathered into pages that this helper writes to disk. A flush
// forces out partly filled pages, while the normal mode emits only pages libogg considers ready.
// Headers must be written before audio, and the end must be signalled before the final flush. One
// ok flag carries a write failure through to the shared cleanup.
bool writePages(ogg_stream_state& stream, std::FILE* file, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file) !=
                static_cast<std::size_t>(page.header_len) ||
            std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file) !=
                static_cast<std::size_t>(page.body_len)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The first channel's length drives the loop for all channels, so a shorter one would be read past
// its end.
bool writeOgg(const std::string& path, const std::vector<const Signal*>& channels, float quality,
              int serial) {
    if (channels.empty()) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    // Only the info struct and the file exist at this stage, so a refusal releases just those two.
    if (vorbis_encode_init_vbr(&info, static_cast<long>(channels.size()), kSampleRate, quality) != 0) {
        std::fprintf(stderr, "soundgen: vorbis encoder refused its settings\n");
        vorbis_info_clear(&info);
        std::fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "forkfall soundgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    // Vorbis requires audio data to begin on a fresh page, hence the flush right after the three
    // header packets.
    bool ok = writePages(stream, file, true);

    const std::size_t total = channels[0]->size();
    constexpr std::size_t kChunk = 4096;
    std::size_t done = 0;
    bool ended = false;
    while (ok && !ended) {
        // With 10000 samples the counts are 4096, 4096, 1808 and then 0, which takes the
        // end-of-stream branch. An empty signal goes there at once.
        const std::size_t count = std::min(kChunk, total - done);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
            ended = true;
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (std::size_t c = 0; c < channels.size(); ++c) {
                std::copy_n(channels[c]->begin() + static_cast<std::ptrdiff_t>(done), count, buffer[c]);
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            done += count;
        }
        // One chunk may yield no block or several, so the encoder is drained after each write,
        // including the final zero-length one that releases the remaining audio.
        while (ok && vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                ok = writePages(stream, file, false);
                if (!ok) break;
            }
        }
    }
    ok = ok && writePages(stream, file, true);

    // The block and the dsp state are cleared before the info struct, because the dsp state refers
    // to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (std::fclose(file) != 0) ok = false;
    if (!ok) std::fprintf(stderr, "soundgen: failed while writing %s\n", path.c_str());
    return ok;
}

}  // namespace soundgen
