// WAV writer.
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace soundgen {

namespace {

// Low byte first, as WAV requires, whatever the host's byte order: 0x1234 is written as 34 12.
void put16(std::FILE* f, std::uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

void put32(std::FILE* f, std::uint32_t v) {
    put16(f, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(f, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<const Signal*>& channels) {
    // Checked before the file is opened and before channels[0] is read.
    if (channels.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
        return false;
    }
    // The first channel sets the frame count, and the others are indexed up to it unchecked, so
    // none may be shorter.
    const auto count = static_cast<std::uint32_t>(channels[0]->size());
    const auto numChannels = static_cast<std::uint16_t>(channels.size());
    // 1000 stereo frames take 1000 * 2 * 2 = 4000 bytes. The product must fit in 32 bits, as must
    // the header's size fields.
    const std::uint32_t dataBytes = count * numChannels * 2u;
    std::fwrite("RIFF", 1, 4, f);
    // The 36 counts the header bytes after this field: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header.
    put32(f, 36u + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);
    put16(f, numChannels);
    put32(f, kSampleRate);
    put32(f, kSampleRate * numChannels * 2u);
    put16(f, static_cast<std::uint16_t>(numChannels * 2));
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, dataBytes);
    for (std::uint32_t i = 0; i < count; ++i) {
        for (const Signal* c : channels) {
            // Clamping first keeps the product within 16 bits, so loud peaks flatten instead of
            // wrapping round to the opposite sign.
            const float s = std::clamp((*c)[i], -1.0f, 1.0f);
            put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0f))));
        }
    }
    // Closing flushes what is still buffered, so a failure at that point also returns false.
    return std::fclose(f) == 0;
}

}  // namespace soundgen
