// AudioService: the game's music and sound effects. It owns the players (audio sources)
// inside one object, "Audio Container", kept across scene loads: "Music" (into the music
// group of the mixer), "SFX" (into the effects group) and further players that game
// objects ask for by name (looping hazard sounds, the birds background). A player's id is
// its index in the list of players the service made.
//
// Two mute groups: MuteMusic mutes the music player; MuteFX mutes the effects player and
// every named player made as an in-game effect that still exists. Mute applies to all.
//
// One-shots are played at a volume scale of record volume / player volume, so that their
// loudness is the record's whatever the player's own volume is; a player at volume 0 gets
// the record's volume as the scale instead of a division by zero (silent until turned up).
//
// Editor-set fields: `_master` (the mixer layout asset: groups and snapshots), `_musicGroup`
// and `_sfxGroup` (group names), `_mute`.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/core/config/AudioServiceData.h"
#include "src/core/services/IAudioService.h"

namespace GameManagement {

class AudioService final : public engine::Component, public IAudioService {
public:
    static constexpr const char* TypeName = "AudioService";
    static constexpr const char* AUDIO_OBJECT_NAME = "Audio Container";
    static constexpr const char* MUSIC_SOURCE_NAME = "Music";
    static constexpr const char* SFX_SOURCE_NAME = "SFX";
    static inline engine::Ref<AudioService> Instance;

    void fields(engine::Fields& f);

    /// A new player called `name` in the container; an in-game effect follows MuteFX.
    engine::AudioSource* NewSource(const std::string& name, bool isInGameSfx) override;
    /// Plays a clip of `data` on the player with that id (nothing for an unknown id).
    void PlaySource(int id, AudioServiceData& data, bool loop) override;
    /// Plays a clip of `data` on the player of that name, made as an in-game effect if new.
    void PlaySource(const std::string& name, AudioServiceData& data, bool loop) override;
    /// Plays a clip of `data` once over whatever that player plays.
    void PlaySourceOnce(int id, AudioServiceData& data) override;
    void PlaySourceOnce(const std::string& name, AudioServiceData& data) override;
    void StopSource(const std::string& name) override;
    void StopSource(int id) override;
    void PlayMusic(AudioServiceData& data, bool loop) override;
    void StopMusic() override;
    /// Plays a clip of `data` once on the effects player, one frame later.
    void PlayFX(AudioServiceData& data) override;
    /// Waits one frame and `delay` seconds of real time, then PlayFX(data).
    void PlayFX(AudioServiceData& data, float delay) override;
    /// Sets an exposed mixer parameter (dB); an unknown name is logged once.
    void SetFloatParam(const std::string& name, float value) override;
    /// Moves the mixer to that snapshot over `time` seconds of real time, if it exists.
    void SetActiveSnapshot(const std::string& name, float time) override;
    bool Mute() const override { return _mute; }
    void SetMute(bool value) override;
    bool MuteFX() const override;
    void SetMuteFX(bool value) override;
    bool MuteMusic() const override;
    void SetMuteMusic(bool value) override;
    bool IsMusicPlaying() const override;
    /// Destroys every player and empties the list.
    void Clear() override;
    /// Index of the player in the list; -1 when it is not one of the service's.
    int GetSourceId(engine::AudioSource* source) override;
    float MusicVolume() const override;
    void SetMusicVolume(float value) override;
    /// The first live player whose object is called `name`, or a new one.
    engine::AudioSource* GetSource(const std::string& name, bool isInGameSfx) override;

    /// Every player made, in creation order (null entries: players whose objects are gone).
    std::vector<engine::AudioSource*> Sources() const;
    engine::AudioSource* MusicSource() const { return _musicSource; }
    engine::AudioSource* SfxSource() const { return _sfxSource; }
    /// The container object (null before the service was created).
    engine::GameObject* AudioObject() const { return _audioObject; }

    /// Smallest player volume that a one-shot's scale is divided by.
    static constexpr float MIN_DIVISOR_VOLUME = 1e-4f;
    /// The volume scale for a one-shot of `recordVolume` on a player at `playerVolume`.
    static float OneShotScale(float recordVolume, float playerVolume);

private:
    void Awake() override;
    void OnDestroy() override;
    void ConfigureMixer();
    /// Logs each distinct problem once for this service.
    void WarnOnce(const std::string& message);
    engine::AudioSource* SourceById(int id) const;
    engine::AudioSource* FindSource(const std::string& name) const;
    void Play(engine::AudioSource* source, AudioServiceData& data, bool loop);
    void PlayOnce(engine::AudioSource* source, AudioServiceData& data);
    static void PlayOneShot(engine::AudioSource* source, const engine::AssetRef<engine::AudioClip>& clip,
                            float volume);
    engine::Routine PlayFXLater(engine::AssetRef<engine::AudioClip> clip, float volume, float delay);

    std::string _master = "audio/GameMixer";  // mixer layout asset (without .json)
    std::string _musicGroup = "Music";
    std::string _sfxGroup = "SFX";
    bool _mute = false;

    std::vector<engine::Ref<engine::AudioSource>> _audioSources;
    engine::Ref<engine::GameObject> _audioObject;
    engine::Ref<engine::AudioSource> _musicSource;
    engine::Ref<engine::AudioSource> _sfxSource;
    std::vector<engine::Ref<engine::AudioSource>> _otherSfxSources;
    std::set<std::string> _warned;
};

}  // namespace GameManagement
