/*
 * Plays music and effects through engine audio sources that it creates under one container object.
 * Awake has to run first: it registers the service, configures the mixer, fills the sound records
 * and makes the music and effects players. Requests by id or name are resolved to a player and
 * then go through Play, which replaces the player's clip, or PlayOnce, which adds a one-shot.
 * PlayFX picks its clip at once but plays it from a coroutine at least a frame later. Lookup,
 * muting and Clear share one list of players, whose order defines the ids.
 */
#include "src/game/audio/AudioService.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixerSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Assets.h"
#include "engine/data/FieldCodecs.h"
#include "src/core/Debug.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/game/audio/SoundRecords.h"

namespace GameManagement {

namespace {

// The container outlives a service that is made again (it is kept across scene loads).
engine::Ref<engine::GameObject>& Container() {
    static engine::Ref<engine::GameObject> container;
    return container;
}

}  // namespace

void AudioService::Awake() {
    Instance = this;
    Services::Register<IAudioService>(this);
    ConfigureMixer();
    SoundRecords::Apply(Configs::Game.Get());

    if (!Container()) {
        engine::GameObject* container = engine::GameObject::Create(AUDIO_OBJECT_NAME);
        engine::GameObject::DontDestroyOnLoad(container);
        Container() = container;
    }
    // NewSource parents every player to `_audioObject`, so this must be set before the two players
    // are made, or they would be created outside the kept container.
    _audioObject = Container();

    // On a fresh service this player gets id 0 and the effects player id 1. Passing false keeps
    // both out of `_otherSfxSources`. NewSource routes every player to the effects group, so the
    // music player needs its own SetOutput afterwards.
    _musicSource = NewSource(MUSIC_SOURCE_NAME, false);
    _musicSource->SetOutput(_musicGroup);
    _musicSource->SetMute(_mute);
    _sfxSource = NewSource(SFX_SOURCE_NAME, false);
    _sfxSource->SetOutput(_sfxGroup);
    _sfxSource->SetMute(_mute);
}

void AudioService::OnDestroy() {
    // A newer service may already have put itself into Instance in its Awake, so only the current
    // holder clears it.
    if (Instance.Get() == this) Instance = nullptr;
}

void AudioService::WarnOnce(const std::string& message) {
    if (_warned.insert(message).second) Debug::LogWarning(message);
}

void AudioService::ConfigureMixer() {
    // An empty layout name skips the configuration silently, while a named layout that doesn't
    // exist is reported.
    if (_master.empty()) return;
    if (!engine::Assets::Exists(_master + ".json")) {
        WarnOnce("Audio: no mixer layout " + _master + ".json; the mixer keeps its groups");
        return;
    }
    engine::Audio::Mixer().Configure(*engine::Assets::LoadData<engine::AudioMixerSettings>(_master));
}

engine::AudioSource* AudioService::NewSource(const std::string& name, bool isInGameSfx) {
    engine::GameObject* object = engine::GameObject::Create(name);
    if (_audioObject) object->transform().SetParent(&_audioObject->transform(), false);
    object->transform().SetLocalPosition({0, 0, 0});
    object->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    object->transform().SetLocalScale({1, 1, 1});
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetOutput(_sfxGroup);
    _audioSources.emplace_back(source);
    if (isInGameSfx) {
        // SetMuteFX reaches only players that exist when it is called, so a new in-game effect
        // copies the present mute state here.
        source->SetMute(MuteFX());
        _otherSfxSources.emplace_back(source);
    }
    return source;
}

engine::AudioSource* AudioService::SourceById(int id) const {
    // Valid ids run from 0 to size - 1. A destroyed player keeps its slot and yields null, so the
    // other ids don't shift until Clear empties the list.
    if (id < 0 || id >= int(_audioSources.size())) return nullptr;
    return _audioSources[std::size_t(id)].Get();
}

engine::AudioSource* AudioService::FindSource(const std::string& name) const {
    for (const auto& ref : _audioSources)
        if (engine::AudioSource* s = ref.Get(); s && s->gameObject().name == name) return s;
    return nullptr;
}

// `isInGameSfx` matters only when the player has to be made; one that is found keeps the grouping
// it was created with.
engine::AudioSource* AudioService::GetSource(const std::string& name, bool isInGameSfx) {
    if (engine::AudioSource* s = FindSource(name)) return s;
    return NewSource(name, isInGameSfx);
}

std::vector<engine::AudioSource*> AudioService::Sources() const {
    std::vector<engine::AudioSource*> out;
    for (const auto& ref : _audioSources) out.push_back(ref.Get());
    return out;
}

int AudioService::GetSourceId(engine::AudioSource* source) {
    if (!source) return -1;
    for (std::size_t i = 0; i < _audioSources.size(); ++i)
        if (_audioSources[i].Get() == source) return int(i);
    return -1;
}

// A one-shot sounds at player volume times scale, so the division cancels the player's volume: a
// record at 0.6 on a player at 0.5 gets 1.2, and 0.5 * 1.2 is 0.6 again. The scale may therefore
// exceed 1.
float AudioService::OneShotScale(float recordVolume, float playerVolume) {
    if (!std::isfinite(recordVolume)) return 0;
    // A player turned down to 0 would make the scale infinite: give the record's own volume
    // (the one-shot is silent while the player stays at 0, and never a division by zero).
    if (!std::isfinite(playerVolume) || playerVolume < MIN_DIVISOR_VOLUME) return recordVolume;
    return recordVolume / playerVolume;
}

void AudioService::Play(engine::AudioSource* source, AudioServiceData& data, bool loop) {
    // Leaving before ChooseClip means a disabled record doesn't advance its clip order. A null
    // player is tested only after the choice, so a call with an unknown id still advances it.
    if (!data.enabled) return;
    const engine::AssetRef<engine::AudioClip>* clip = data.ChooseClip();
    if (!clip) return;  // a record without clips plays nothing
    if (!source) return;
    source->SetLoop(loop);
    source->SetClip(*clip);
    source->SetVolume(data.volume);
    source->Play();
}

void AudioService::PlayOneShot(engine::AudioSource* source, const engine::AssetRef<engine::AudioClip>& clip,
                               float volume) {
    if (source) source->PlayOneShot(clip, OneShotScale(volume, source->volume()));
}

void AudioService::PlayOnce(engine::AudioSource* source, AudioServiceData& data) {
    if (!data.enabled) return;
    const engine::AssetRef<engine::AudioClip>* clip = data.ChooseClip();
    if (clip) PlayOneShot(source, *clip, data.volume);
}

void AudioService::PlaySource(int id, AudioServiceData& data, bool loop) {
    Play(SourceById(id), data, loop);
}

void AudioService::PlaySource(const std::string& name, AudioServiceData& data, bool loop) {
    // GetSource runs before Play looks at `enabled`, so even a disabled record creates the named
    // player.
    Play(GetSource(name, true), data, loop);
}

void AudioService::PlaySourceOnce(int id, AudioServiceData& data) {
    PlayOnce(SourceById(id), data);
}

void AudioService::PlaySourceOnce(const std::string& name, AudioServiceData& data) {
    PlayOnce(GetSource(name, true), data);
}

void AudioService::StopSource(const std::string& name) {
    // Uses FindSource rather than GetSource, so stopping an unknown name doesn't create a player.
    if (engine::AudioSource* s = FindSource(name)) s->Stop();
}

void AudioService::StopSource(int id) {
    if (engine::AudioSource* s = SourceById(id)) s->Stop();
}

void AudioService::PlayMusic(AudioServiceData& data, bool loop) {
    Play(_musicSource, data, loop);
}

void AudioService::StopMusic() {
    if (_musicSource) _musicSource->Stop();
}

void AudioService::PlayFX(AudioServiceData& data) {
    PlayFX(data, 0);
}

void AudioService::PlayFX(AudioServiceData& data, float delay) {
    if (!data.enabled) return;
    // The clip is chosen now and carried by value: the caller's record need not outlive
    // the wait, and the record's order rules advance in call order.
    const engine::AssetRef<engine::AudioClip>* clip = data.ChooseClip();
    if (!clip) return;
    StartRoutine(PlayFXLater(*clip, data.volume, delay));
}

// With a delay of 2 this waits a frame, 2 real seconds and another frame; with 0 or less, just the
// first frame. The effects player is read after the wait, so its mute state and volume at that
// moment apply, not those at the time of the request.
engine::Routine AudioService::PlayFXLater(engine::AssetRef<engine::AudioClip> clip, float volume,
                                          float delay) {
    co_await engine::NextFrame();
    if (delay > 0) {
        co_await engine::RealSeconds(delay);
        co_await engine::NextFrame();
    }
    PlayOneShot(_sfxSource, clip, volume);
}

void AudioService::SetFloatParam(const std::string& name, float value) {
    if (!engine::Audio::Mixer().SetFloat(name, value)) WarnOnce("Audio: the mixer has no parameter " + name);
}

void AudioService::SetActiveSnapshot(const std::string& name, float time) {
    // An unknown snapshot is ignored without a warning, unlike an unknown parameter in
    // SetFloatParam.
    if (engine::Audio::Mixer().HasSnapshot(name)) engine::Audio::Mixer().TransitionTo(name, time);
}

// Writes to every live player, so it replaces whatever SetMuteMusic and SetMuteFX had set on them.
void AudioService::SetMute(bool value) {
    _mute = value;
    for (const auto& ref : _audioSources)
        if (engine::AudioSource* s = ref.Get()) s->SetMute(value);
}

bool AudioService::MuteFX() const {
    return _sfxSource && _sfxSource->mute();
}

void AudioService::SetMuteFX(bool value) {
    if (_sfxSource) _sfxSource->SetMute(value);
    for (const auto& ref : _otherSfxSources)
        if (engine::AudioSource* s = ref.Get())
            s->SetMute(value);  // players whose objects are gone are skipped
}

bool AudioService::MuteMusic() const {
    return _musicSource && _musicSource->mute();
}

void AudioService::SetMuteMusic(bool value) {
    if (_musicSource) _musicSource->SetMute(value);
}

bool AudioService::IsMusicPlaying() const {
    return _musicSource && _musicSource->isPlaying();
}

float AudioService::MusicVolume() const {
    return _musicSource ? _musicSource->volume() : 0.0f;
}

void AudioService::SetMusicVolume(float value) {
    if (_musicSource) _musicSource->SetVolume(value);
}

void AudioService::Clear() {
    for (const auto& ref : _audioSources)
        if (engine::AudioSource* s = ref.Get()) engine::Object::Destroy(&s->gameObject());
    // The container itself stays. Ids handed out earlier lose their meaning here, as numbering
    // starts again from 0.
    _audioSources.clear();
    _otherSfxSources.clear();
}

}  // namespace GameManagement

void GameManagement::AudioService::fields(engine::Fields& f) {
    f("_master", _master);
    f("_musicGroup", _musicGroup);
    f("_sfxGroup", _sfxGroup);
    f("_mute", _mute);
}
