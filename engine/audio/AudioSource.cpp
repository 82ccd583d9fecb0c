/*
 * Plays one main clip and any number of overlapping one-shots through the shared backend, keeping
 * only voice ids. Play and PlayOneShot go through StartVoice, which resolves the clip and hands
 * over the starting gain; after that UpdateVoices, run by Audio::Tick and by the setters,
 * refreshes gains and forgets ended voices. The pause flag covers the whole source, so main voice
 * and one-shots are held and released together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"

namespace engine {

AudioSource::AudioSource() {
    Audio::Track(this);
}

AudioSource::~AudioSource() {
    // Also runs when a world goes away as a whole, without OnDisable: no voice may outlive it.
    if (Audio::IsOpen()) Stop();
    // The list holds bare pointers, so Tick would call into a destroyed source if this were left
    // out.
    Audio::Untrack(this);
}

void AudioSource::Awake() {
    if (World* w = World::Current()) Audio::Attach(*w);
}

void AudioSource::OnEnable() {
    // The isPlaying test keeps a clip that was already started from beginning again.
    if (_playOnAwake && _clip && !isPlaying()) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

// Cuts off the main voice but leaves one-shots running, and does not start the new clip.
void AudioSource::SetClip(AssetRef<AudioClip> clip) {
    if (_voice != kNoVoice) {
        Audio::Backend().Stop(_voice);
        _voice = kNoVoice;
    }
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    // Pushes the gain now instead of waiting for the next Tick.
    UpdateVoices();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    UpdateVoices();
}

void AudioSource::SetOutput(std::string group) {
    _output = std::move(group);
    // A new name deserves its own warning if it is unknown too.
    _warnedGroup = false;
    UpdateVoices();
}

float AudioSource::EffectiveVolume() const {
    if (_mute) return 0;
    // Clamped again because fields() binds _volume directly, past SetVolume.
    float volume = std::isfinite(_volume) ? std::clamp(_volume, 0.0f, 1.0f) : 0.0f;
    return volume * Audio::Mixer().GroupGain(_output);
}

// Gives kNoVoice when the clip is missing or the backend cannot play it; callers treat that as
// nothing playing.
VoiceId AudioSource::StartVoice(const AssetRef<AudioClip>& clip, bool loop, float gain) {
    std::shared_ptr<AudioClip> c = clip.Get();  // logs a missing or broken file once
    if (!c) return kNoVoice;
    if (!_output.empty() && !_warnedGroup && !Audio::Mixer().HasGroup(_output)) {
        Log::Warning("audio source on '" + gameObject().name + "': no mixer group '" + _output +
                     "', playing into Master");
        _warnedGroup = true;
    }
    return Audio::Backend().Play(VoiceStart{c, gain, _pitch, loop});
}

void AudioSource::Play() {
    AudioBackend& backend = Audio::Backend();
    // One main voice at a time: playing again restarts the clip, while one-shots carry on.
    if (_voice != kNoVoice) backend.Stop(_voice);
    if (_paused) {  // Play after Pause starts afresh, one-shots included
        for (const OneShot& s : _oneShots) backend.SetPaused(s.voice, false);
        _paused = false;
    }
    _voice = StartVoice(_clip, _loop, EffectiveVolume());
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& clip, float volumeScale) {
    // The scale is kept apart from the volume (never divided out of a gain), so a source at
    // volume 0 plays its one-shots silently and at the right level once it is turned up.
    float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    // Volume 0.5 in a group at gain 1 with scale 0.5 starts at 0.25. The scale has no upper limit
    // here.
    VoiceId v = StartVoice(clip, false, EffectiveVolume() * scale);
    if (v == kNoVoice) return;
    // A one-shot begun during a pause waits for UnPause with the rest.
    if (_paused) Audio::Backend().SetPaused(v, true);
    _oneShots.push_back({v, scale});
}

void AudioSource::Stop() {
    // Backend() opens the null backend when none is open, which is why the destructor asks IsOpen
    // first.
    AudioBackend& backend = Audio::Backend();
    if (_voice != kNoVoice) backend.Stop(_voice);
    for (const OneShot& s : _oneShots) backend.Stop(s.voice);
    _voice = kNoVoice;
    _oneShots.clear();
    _paused = false;
}

void AudioSource::Pause() {
    AudioBackend& backend = Audio::Backend();
    if (_voice != kNoVoice) backend.SetPaused(_voice, true);
    for (const OneShot& s : _oneShots) backend.SetPaused(s.voice, true);
    // Set even with no voices, so that a one-shot started later is held as well.
    _paused = true;
}

void AudioSource::UnPause() {
    if (!_paused) return;
    AudioBackend& backend = Audio::Backend();
    if (_voice != kNoVoice) backend.SetPaused(_voice, false);
    for (const OneShot& s : _oneShots) backend.SetPaused(s.voice, false);
    _paused = false;
}

// False while paused, although the voices are still alive; voices() does list them then.
bool AudioSource::isPlaying() const {
    if (_paused || !Audio::IsOpen()) return false;
    const AudioBackend& backend = Audio::Backend();
    if (backend.IsAlive(_voice)) return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [&](const OneShot& s) { return backend.IsAlive(s.voice); });
}

// Follows the main voice only; one-shots have no say in it.
float AudioSource::time() const {
    if (_voice == kNoVoice || !Audio::IsOpen()) return 0;
    return float(Audio::Backend().Position(_voice));
}

std::vector<VoiceId> AudioSource::voices() const {
    std::vector<VoiceId> out;
    if (!Audio::IsOpen()) return out;
    const AudioBackend& backend = Audio::Backend();
    if (backend.IsAlive(_voice)) out.push_back(_voice);
    for (const OneShot& s : _oneShots)
        if (backend.IsAlive(s.voice)) out.push_back(s.voice);
    return out;
}

void AudioSource::UpdateVoices() {
    if (!Audio::IsOpen()) return;
    AudioBackend& backend = Audio::Backend();
    float gain = EffectiveVolume();
    if (_voice != kNoVoice) {
        // An id goes stale when its clip ends or the backend is replaced. Ids are never reused, so
        // a stale one cannot match another source's voice.
        if (backend.IsAlive(_voice))
            backend.SetGain(_voice, gain);
        else
            _voice = kNoVoice;
    }
    // Ended one-shots go first, so the list does not grow with each sound played.
    std::erase_if(_oneShots, [&](const OneShot& s) { return !backend.IsAlive(s.voice); });
    for (const OneShot& s : _oneShots) backend.SetGain(s.voice, gain * s.scale);
}

}  // namespace engine

// Values bound here bypass the setters: volume, mute and output are picked up by the next
// UpdateVoices, pitch and loop only by the next voice started.
void engine::AudioSource::fields(engine::Fields& f) {
    f("clip", _clip);
    f("volume", _volume);
    f("pitch", _pitch);
    f("loop", _loop);
    f("mute", _mute);
    f("playOnAwake", _playOnAwake);
    f("output", _output);
}

// Exposes the playback calls that take no arguments under their names.
void engine::AudioSource::methods(engine::Methods<AudioSource>& m) {
    m("Play", &AudioSource::Play);
    m("Stop", &AudioSource::Stop);
    m("Pause", &AudioSource::Pause);
    m("UnPause", &AudioSource::UnPause);
}
