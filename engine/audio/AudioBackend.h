// AudioBackend: what sources ask of the thing that makes (or pretends to make) sound.
// A voice is one playing clip; it lives from Play until it ends, is stopped, or the
// backend closes. Both backends have the same fixed number of voices and keep the same
// playback position, so game logic behaves the same with and without a sound device:
//   SdlAudioBackend  - SDL_mixer channels (one voice per channel); a voice ends when its
//                      channel has played out.
//   NullAudioBackend - no sound; a voice ends when its position passes the clip's length.
// Positions advance on the real-time clock of the frames (virtual when headless), scaled by
// the voice's pitch. Pitch and loop are taken when the voice starts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

/// Names one voice over the whole run (ids are never reused, even across backends).
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

/// Voices per backend (SDL_mixer channels).
inline constexpr int kAudioVoices = 32;

struct VoiceStart {
    std::shared_ptr<const AudioClip> clip;
    float gain = 1;   // linear, 0..1
    float pitch = 1;  // playback speed
    bool loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// "SDL_mixer (pulseaudio)", "null"...: for the log.
    virtual std::string Name() const = 0;
    /// False for the null backend.
    virtual bool MakesSound() const = 0;

    /// Starts a clip; kNoVoice when nothing can play (no clip, undecodable, no free voice).
    virtual VoiceId Play(const VoiceStart& start) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    /// Linear gain; values above 1 are heard as 1.
    virtual void SetGain(VoiceId voice, float gain) = 0;

    /// Playing or paused (false once ended or stopped).
    virtual bool IsAlive(VoiceId voice) const = 0;
    /// Seconds into the clip (0 for a voice that is not alive).
    virtual double Position(VoiceId voice) const = 0;
    /// The gain last set (0 for a voice that is not alive).
    virtual float Gain(VoiceId voice) const = 0;
    /// Voices alive now.
    virtual int ActiveVoices() const = 0;

    /// Once per frame: advance positions by `realDelta` seconds, retire ended voices.
    virtual void Update(double realDelta) = 0;
};

}  // namespace engine
