// Set-up of the audio service tests: the engine's audio test kit (a temporary assets folder
// with tiny WAVs written by the test, a fresh world, the null backend) plus the game's mixer
// layout copied from the real assets, fresh game settings and one AudioService.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "src/core/config/Configs.h"
#include "src/game/audio/AudioService.h"
#include "tests/engine/audio/AudioTestKit.h"

namespace audiotest {

class AudioServiceTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        std::filesystem::create_directories(std::filesystem::path(engine::Assets::Root()) / "audio");
        std::filesystem::copy_file(std::string(FORKFALL_ASSETS_DIR) + "/audio/GameMixer.json",
                                   engine::Assets::FullPath("audio/GameMixer.json"));
        for (const char* name : {"a", "b", "c"}) Write(std::string("sounds/") + name + ".wav", SineWav(0.2));
        Configs::Game.Set(std::make_shared<GameSettings>());  // nothing from the real settings file
        service = world->CreateObject("Audio Service")->AddComponent<GameManagement::AudioService>();
        lines.clear();
    }

    /// A record of the given clips ("a", "b"... under sounds/).
    static AudioServiceData Record(
        std::initializer_list<const char*> clips, float volume = 1,
        AudioServiceData::PlaybackMethod playback = AudioServiceData::PlaybackMethod::Default) {
        AudioServiceData r;
        for (const char* c : clips) r.clips.emplace_back(std::string("sounds/") + c + ".wav");
        r.volume = volume;
        r.Playback = playback;
        return r;
    }
    static std::string ClipOf(const engine::AudioSource* s) { return s->clip().path(); }
    static float VoiceGain(const engine::AudioSource* s, std::size_t i = 0) {
        auto v = s->voices();
        return i < v.size() ? engine::Audio::Backend().Gain(v[i]) : -1.0f;
    }

    GameManagement::AudioService* service = nullptr;
};

}  // namespace audiotest
