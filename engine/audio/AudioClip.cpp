// Header probes for WAV (RIFF) and Ogg Vorbis files, and the cached clip loader.
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/data/Assets.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

namespace engine {

namespace {

std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(b[at + std::size_t(i)]);
    return v;
}

std::uint64_t Le64(const std::string& b, std::size_t at) {
    return std::uint64_t(Le(b, at, 4)) | (std::uint64_t(Le(b, at + 4, 4)) << 32);
}

struct Probe {
    double duration = 0;
    int rate = 0;
    int channels = 0;
};

// RIFF/WAVE: walk the chunks for "fmt " and "data". A data chunk that claims more bytes
// than the file holds (a truncated file) counts what is there.
bool ProbeWav(const std::string& b, Probe& out, std::string& error) {
    std::size_t at = 12;
    std::uint32_t byteRate = 0;
    bool haveFormat = false;
    while (at + 8 <= b.size()) {
        std::string id = b.substr(at, 4);
        std::uint64_t size = Le(b, at + 4, 4);
        std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size()) return error = "the format chunk is cut short", false;
            out.channels = int(Le(b, body + 2, 2));
            out.rate = int(Le(b, body + 4, 4));
            byteRate = Le(b, body + 8, 4);
            haveFormat = true;
            if (out.channels <= 0 || out.rate <= 0 || byteRate == 0)
                return error = "the format chunk gives no channels, rate or byte rate", false;
        } else if (id == "data") {
            if (!haveFormat) return error = "the data chunk comes before the format chunk", false;
            std::uint64_t present = std::min<std::uint64_t>(size, b.size() - body);
            out.duration = double(present) / double(byteRate);
            return true;
        }
        at = body + std::size_t(size) + (size & 1);  // chunks are padded to even sizes
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

// Ogg Vorbis: the rate is in the identification header of the first page; the length is
// the granule position (samples) of the last page of that stream.
bool ProbeOgg(const std::string& b, Probe& out, std::string& error) {
    if (b.size() < 27) return error = "the first page is cut short", false;
    std::size_t segments = std::uint8_t(b[26]);
    std::size_t packet = 27 + segments;
    if (packet + 16 > b.size()) return error = "the first page is cut short", false;
    if (b[packet] != 1 || b.compare(packet + 1, 6, "vorbis") != 0)
        return error = "not an Ogg Vorbis stream (only Vorbis is supported)", false;
    std::uint32_t serial = Le(b, 14, 4);
    out.channels = std::uint8_t(b[packet + 11]);
    out.rate = int(Le(b, packet + 12, 4));
    if (out.channels <= 0 || out.rate <= 0)
        return error = "the Vorbis header gives no channels or rate", false;
    for (std::size_t at = b.size() - 27 + 1; at-- > 0;) {
        if (b.compare(at, 4, "OggS") != 0 || Le(b, at + 14, 4) != serial) continue;
        std::uint64_t granule = Le64(b, at + 6);
        if (granule == ~std::uint64_t(0)) continue;  // a page on which no packet ends
        out.duration = double(granule) / double(out.rate);
        return true;
    }
    return error = "no page with a sample position", false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string path, std::string bytes, std::string* error) {
    std::string why;
    Probe probe;
    Format format = Format::Wav;
    bool ok = false;
    if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0) {
        ok = ProbeWav(bytes, probe, why);
    } else if (bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0) {
        format = Format::OggVorbis;
        ok = ProbeOgg(bytes, probe, why);
    } else {
        why = "neither a WAV nor an Ogg file";
    }
    if (!ok) {
        if (error) *error = why;
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->_path = std::move(path);
    clip->_bytes = std::move(bytes);
    clip->_duration = probe.duration;
    clip->_sampleRate = probe.rate;
    clip->_channels = probe.channels;
    clip->_format = format;
    return clip;
}

std::shared_ptr<AudioClip> AssetLoader<AudioClip>::Load(const std::string& path) {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    std::string key = Assets::Root() + "|" + path;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    try {
        std::string error;
        clip = AudioClip::FromBytes(path, Assets::ReadText(path), &error);
        if (!clip) Log::Error("audio clip " + path + " is broken and will play nothing: " + error);
    } catch (const std::exception& e) {
        Log::Error("audio clip " + path + " is missing and will play nothing: " + e.what());
    }
    cache[key] = clip;  // a failure is cached too, so that it is reported once
    return clip;
}

}  // namespace engine
