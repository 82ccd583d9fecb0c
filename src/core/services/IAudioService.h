// Music, sound effects and named sound sources. Records are taken by reference because
// choosing a clip advances the record's own state (the clip it played last).
#pragma once

#include <string>

namespace engine {
class AudioSource;
}
// A forward declaration is enough here because the methods take the record by reference; code that
// builds or reads one needs the full definition.
struct AudioServiceData;

class IAudioService {
public:
    // Virtual, so that deleting an implementation through an IAudioService pointer runs its own
    // destructor.
    virtual ~IAudioService() = default;
    virtual engine::AudioSource* NewSource(const std::string& name, bool isInGameSfx) = 0;
    // Sources are addressed by number or by name through overloads: a string literal selects the
    // name form, an int the id form. The non-const reference rejects temporaries and const
    // records, so the caller must hold a modifiable one.
    virtual void PlaySource(int id, AudioServiceData& data, bool loop) = 0;
    virtual void PlaySource(const std::string& name, AudioServiceData& data, bool loop) = 0;
    virtual void PlaySourceOnce(int id, AudioServiceData& data) = 0;
    virtual void PlaySourceOnce(const std::string& name, AudioServiceData& data) = 0;
    virtual void StopSource(const std::string& name) = 0;
    virtual void StopSource(int id) = 0;
    virtual void PlayMusic(AudioServiceData& data, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void PlayFX(AudioServiceData& data) = 0;
    virtual void PlayFX(AudioServiceData& data, float delay) = 0;
    virtual void SetFloatParam(const std::string& name, float value) = 0;
    virtual void SetActiveSnapshot(const std::string& name, float time) = 0;
    virtual bool Mute() const = 0;
    virtual void SetMute(bool value) = 0;
    virtual bool MuteFX() const = 0;
    virtual void SetMuteFX(bool value) = 0;
    virtual bool MuteMusic() const = 0;
    virtual void SetMuteMusic(bool value) = 0;
    virtual bool IsMusicPlaying() const = 0;
    virtual void Clear() = 0;
    // Takes a source pointer and yields an int, the same key type as the id overloads of
    // PlaySource, PlaySourceOnce and StopSource.
    virtual int GetSourceId(engine::AudioSource* source) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float value) = 0;
    virtual engine::AudioSource* GetSource(const std::string& name, bool isInGameSfx) = 0;
};
