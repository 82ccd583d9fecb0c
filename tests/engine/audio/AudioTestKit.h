// Shared set-up for the audio tests: a temporary assets folder holding short sine WAVs
// written by the test itself, a fresh world, the null backend, the default mixer, and the
// log lines of the test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/data/Assets.h"

namespace audiotest {

inline void Put(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

/// A 16-bit PCM WAV of a 440 Hz sine.
inline std::string SineWav(double seconds, int rate = 22050, int channels = 1) {
    auto frames = std::uint32_t(std::lround(seconds * rate));
    std::uint32_t dataBytes = frames * std::uint32_t(channels) * 2;
    std::string out = "RIFF";
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, std::uint32_t(channels), 2);
    Put(out, std::uint32_t(rate), 4);
    Put(out, std::uint32_t(rate * channels * 2), 4);
    Put(out, std::uint32_t(channels * 2), 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        auto s = std::int16_t(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
        for (int c = 0; c < channels; ++c) Put(out, std::uint16_t(s), 2);
    }
    return out;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        _dir = std::filesystem::temp_directory_path() /
               ("forkfall-audio-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(_dir / "sounds");
        engine::Assets::SetRoot(_dir.string());
        Write("sounds/beep.wav", SineWav(0.25));
        Write("sounds/tone.wav", SineWav(1.0));
        _sink = engine::Log::AddSink(
            [this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
        world = std::make_unique<engine::World>();
        engine::Audio::Open(OpenAs());
        engine::Audio::Mixer().Configure(engine::AudioMixerSettings::Default());
        lines.clear();
    }

    void TearDown() override {
        world.reset();
        engine::Audio::Close();
        engine::Log::RemoveSink(_sink);
        engine::Assets::SetRoot("assets");
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    virtual engine::AudioOutput OpenAs() const { return engine::AudioOutput::Null; }

    void Write(const std::string& relative, const std::string& bytes) {
        std::ofstream(_dir / relative, std::ios::binary) << bytes;
    }

    /// A source on a new object, playing `clip` into `group`; playOnAwake is off.
    engine::AudioSource* Source(const std::string& clip, const std::string& group = "SFX") {
        auto* s = world->CreateObject("Speaker")->AddComponent<engine::AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetClip(engine::AssetRef<engine::AudioClip>(clip));
        s->SetOutput(group);
        return s;
    }

    /// Runs frames of 1/60 s until `seconds` of real time have gone by.
    void Run(double seconds) {
        for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i) world->Frame(1.0 / 60);
    }

    int LinesContaining(const std::string& text) const {
        int n = 0;
        for (auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    }

    std::unique_ptr<engine::World> world;
    std::vector<std::string> lines;

private:
    std::filesystem::path _dir;
    int _sink = 0;
};

}  // namespace audiotest
