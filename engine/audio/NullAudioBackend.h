// NullAudioBackend: makes no sound but keeps every voice's state and position, so that
// headless runs and tests see sources play, loop and finish exactly as with a device.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoicePool.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
public:
    NullAudioBackend() : _voices(kAudioVoices) {}

    std::string Name() const override { return "null"; }
    bool MakesSound() const override { return false; }
    VoiceId Play(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void StopAll() override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetGain(VoiceId voice, float gain) override;
    bool IsAlive(VoiceId voice) const override { return _voices.Find(voice) != nullptr; }
    double Position(VoiceId voice) const override;
    float Gain(VoiceId voice) const override;
    int ActiveVoices() const override { return _voices.Active(); }
    void Update(double realDelta) override;

private:
    VoicePool _voices;
};

}  // namespace engine
