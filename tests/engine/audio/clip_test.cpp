// Clip files: the header probe that gives every clip its length without a sound device,
// and the loader's handling of missing and broken files.
#include <gtest/gtest.h>

#include "AudioTestKit.h"
#include "engine/audio/AudioClip.h"

namespace {

using audiotest::Put;
using audiotest::SineWav;
using engine::AudioClip;

// Builds one Ogg page: capture pattern, version, flags, 64-bit granule position with its low half
// first, stream serial, sequence, checksum, then the segment table and the packet. Type 2 marks
// the first page of a stream, 4 the last, 0 neither. The packet must stay under 255 bytes, because
// it gets a single lacing byte and 255 there would mean that the segment goes on.
std::string OggPage(int type, std::uint64_t granule, std::uint32_t serial, const std::string& packet) {
    std::string p = "OggS";
    p.push_back(0);
    p.push_back(char(type));
    Put(p, std::uint32_t(granule), 4);
    Put(p, std::uint32_t(granule >> 32), 4);
    Put(p, serial, 4);
    Put(p, 0, 4);  // sequence
    Put(p, 0, 4);  // checksum (not checked by the probe)
    // An empty packet makes a page with no segments, which still carries a granule position. The
    // closing pages below need nothing more.
    if (packet.empty()) {
        p.push_back(0);
    } else {
        p.push_back(1);
        p.push_back(char(packet.size()));
    }
    return p + packet;
}

// The hex escape stops before the v, which is no hex digit. The packet comes to 7 + 4 + 1 + 4 + 12
// + 1 + 1 = 30 bytes, so it fits the one lacing byte of OggPage.
std::string VorbisIdentification(int channels, std::uint32_t rate) {
    std::string p = "\x01vorbis";
    Put(p, 0, 4);
    p.push_back(char(channels));
    Put(p, rate, 4);
    p += std::string(12, '\0');  // bit rates
    p.push_back(char(0xb8));     // block sizes
    p.push_back(1);              // framing
    return p;
}

struct ProbeCase {
    const char* label;
    std::string bytes;
    bool ok;
    double duration;
    int rate;
    int channels;
};

TEST(AudioClipProbe, ReadsLengthRateAndChannelsOrRejects) {
    // The cut keeps the 44-byte header and 11025 bytes of samples. At 22050 Hz, mono, two bytes a
    // sample, that is 11025 / 44100 = 0.25 s.
    std::string truncated = SineWav(0.5).substr(0, 44 + 11025);  // header claims 0.5 s, holds 0.25 s
    std::string noData = SineWav(0.1).substr(0, 36);
    // The length comes from the last granule of the stream's own serial: 88200 / 44100 = 2.0 s.
    // Taking the page with serial 8 would give about 22.7 s.
    std::string ogg = OggPage(2, 0, 7, VorbisIdentification(2, 44100)) + OggPage(0, 44100, 7, "x") +
                      OggPage(4, 88200, 7, "") + OggPage(4, 999999, 8, "");  // last page: another stream
    std::string opus = OggPage(2, 0, 7, std::string("OpusHead") + std::string(11, '\0'));
    const ProbeCase cases[] = {
        {"mono wav", SineWav(0.25), true, 0.25, 22050, 1},
        {"stereo wav", SineWav(0.5, 44100, 2), true, 0.5, 44100, 2},
        {"truncated wav counts what is there", truncated, true, 0.25, 22050, 1},
        {"wav without data", noData, false, 0, 0, 0},
        {"ogg vorbis", ogg, true, 2.0, 44100, 2},
        {"ogg opus", opus, false, 0, 0, 0},
        {"text", "hello, this is no sound", false, 0, 0, 0},
        {"empty", "", false, 0, 0, 0},
    };
    for (const ProbeCase& c : cases) {
        SCOPED_TRACE(c.label);
        std::string error;
        auto clip = AudioClip::FromBytes("sounds/x", c.bytes, &error);
        // ASSERT leaves the whole test on a mismatch, so the code below never uses a null clip.
        ASSERT_EQ(clip != nullptr, c.ok) << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_NEAR(clip->duration(), c.duration, 1e-4);
        EXPECT_EQ(clip->sampleRate(), c.rate);
        EXPECT_EQ(clip->channels(), c.channels);
    }
}

class AudioClipLoad : public audiotest::AudioTest {};

TEST_F(AudioClipLoad, LoadsOnceAndShares) {
    auto a = engine::AssetRef<AudioClip>("sounds/beep.wav").Get();
    auto b = engine::AssetRef<AudioClip>("sounds/beep.wav").Get();
    ASSERT_NE(a, nullptr);
    // Compares the handles, not the contents: a second load of the same file would fail here.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->path(), "sounds/beep.wav");
    EXPECT_NEAR(a->duration(), 0.25, 1e-4);
}

TEST_F(AudioClipLoad, MissingOrBrokenClipPlaysNothingAndIsLoggedOnce) {
    Write("sounds/broken.wav", "RIFF\x10\0\0\0WAVEjunk");
    for (const char* path : {"sounds/missing.wav", "sounds/broken.wav"}) {
        SCOPED_TRACE(path);
        // Cleared for each path, so the count below covers this path's three play calls alone.
        lines.clear();
        engine::AudioSource* s = Source(path);
        s->Play();
        s->PlayOneShot(engine::AssetRef<AudioClip>(path), 1);
        s->Play();
        Run(0.1);
        EXPECT_FALSE(s->isPlaying());
        EXPECT_TRUE(s->voices().empty());
        EXPECT_EQ(engine::Audio::Backend().ActiveVoices(), 0);
        EXPECT_EQ(LinesContaining(path), 1);
    }
}

}  // namespace
