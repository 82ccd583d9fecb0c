// OGG Vorbis decoder for verification.
#include "ogg_reader.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>

namespace soundgen {

// Opens the file with vorbisfile, reads blocks of float samples until none are left, and appends
// each block to one growing signal per channel.
std::vector<Signal> readOgg(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        std::fprintf(stderr, "soundgen: cannot decode %s\n", path.c_str());
        return {};
    }
    const vorbis_info* info = ov_info(&file, -1);
    std::vector<Signal> channels(static_cast<std::size_t>(info->channels));
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long got = ov_read_float(&file, &pcm, 4096, &section);
        if (got <= 0) break;
        for (std::size_t c = 0; c < channels.size(); ++c) {
            // The pcm pointers refer to the decoder's own memory, which the next read may reuse,
            // so the samples are copied out now.
            channels[c].insert(channels[c].end(), pcm[c], pcm[c] + got);
        }
    }
    ov_clear(&file);
    return channels;
}

}  // namespace soundgen
