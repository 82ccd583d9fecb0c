// AudioSource: a component that plays clips into one output group of the mixer.
//
// Play() starts the source's clip from the start (looping when `loop` is set); PlayOneShot
// lays extra sounds over it, each at the source's volume times its own scale. What a voice
// is heard at is recomputed every frame:
//   volume x volumeScale (one-shots) x (mute ? 0 : 1) x the group's gain (dB -> linear)
// so changing the volume, the mute flag, a mixer parameter or a mute group takes effect on
// sounds already playing. isPlaying() is true while the clip or any one-shot plays and the
// source is not paused. Disabling the source stops it; enabling it plays it again when
// `playOnAwake` is set. A missing or broken clip plays nothing (logged once per file).
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"

namespace engine {

class AudioSource final : public Component {
public:
    static constexpr const char* TypeName = "AudioSource";

    AudioSource();
    ~AudioSource() override;

    void fields(engine::Fields& f);
    static void methods(engine::Methods<AudioSource>& m);

    const AssetRef<AudioClip>& clip() const { return _clip; }
    /// Changing the clip stops what the source is playing.
    void SetClip(AssetRef<AudioClip> clip);
    float volume() const { return _volume; }
    /// 0..1.
    void SetVolume(float volume);
    float pitch() const { return _pitch; }
    /// Playback speed; taken when a sound starts.
    void SetPitch(float pitch) { _pitch = pitch; }
    bool loop() const { return _loop; }
    /// Taken when Play() starts the clip.
    void SetLoop(bool loop) { _loop = loop; }
    bool mute() const { return _mute; }
    /// A muted source goes on playing, silently.
    void SetMute(bool mute);
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    /// The mixer group this source plays into ("Music", "SFX"; empty: Master).
    const std::string& output() const { return _output; }
    void SetOutput(std::string group);

    /// Plays the clip from the start, replacing the clip already playing (one-shots go on).
    void Play();
    /// Plays `clip` once over whatever the source plays, at volume x `volumeScale`.
    void PlayOneShot(const AssetRef<AudioClip>& clip, float volumeScale = 1);
    /// Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const;
    bool isPaused() const { return _paused; }
    /// Seconds into the clip started by Play() (0 when it is not playing).
    float time() const;
    /// The linear gain the clip's voice gets now (one-shots get this times their scale).
    float EffectiveVolume() const;
    /// The backend voices alive for this source: the clip's first, then the one-shots.
    std::vector<VoiceId> voices() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;
    struct OneShot {
        VoiceId voice;
        float scale;
    };

    /// Once per frame from the audio system: new gains, ended one-shots forgotten.
    void UpdateVoices();
    VoiceId StartVoice(const AssetRef<AudioClip>& clip, bool loop, float gain);

    AssetRef<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    std::string _output;

    VoiceId _voice = kNoVoice;
    std::vector<OneShot> _oneShots;
    bool _paused = false;
    bool _warnedGroup = false;
};

}  // namespace engine
