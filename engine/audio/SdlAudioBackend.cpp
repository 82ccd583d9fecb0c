// SDL_mixer backend: one voice per mixer channel (the channel number is the voice's slot),
// clips decoded on first play and kept for the run. A long clip at normal pitch (music) is
// streamed instead, through SDL_mixer's one music stream, so that starting it costs
// nothing and holds no decoded samples; its voice keeps a slot (and its channel stays
// silent). SDL_mixer has no pitch control, so a voice with a pitch other than 1 plays a
// resampled copy of the clip that lives as long as the voice.
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoicePool.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Clips at least this long are streamed when they can be (decoding 70 s of music at once
// takes a frame of 150 ms and 12 MB).
constexpr double kStreamSeconds = 10;

int MixVolume(float gain) {
    if (!std::isfinite(gain)) return 0;
    return int(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend() : _voices(kAudioVoices), _pitched(std::size_t(kAudioVoices)) {
        Mix_AllocateChannels(kAudioVoices);
        Mix_QuerySpec(&_rate, &_format, &_channels);
        const char* driver = SDL_GetCurrentAudioDriver();
        _driver = driver ? driver : "unknown";
    }

    ~SdlAudioBackend() override {
        Mix_HaltChannel(-1);
        StopMusic();
        for (int i = 0; i < kAudioVoices; ++i) FreePitched(i);
        for (auto& [clip, decoded] : _decoded)
            if (decoded.chunk) Mix_FreeChunk(decoded.chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::string Name() const override {
        return "SDL_mixer (" + _driver + ", " + std::to_string(_rate) + " Hz, " + std::to_string(_channels) +
               " channels, " + std::to_string(kAudioVoices) + " voices)";
    }
    bool MakesSound() const override { return true; }

    VoiceId Play(const VoiceStart& start) override {
        if (!start.clip) return kNoVoice;
        if (VoiceId streamed = PlayStreamed(start); streamed != kNoVoice) return streamed;
        Mix_Chunk* chunk = Decode(start.clip);
        if (!chunk) return kNoVoice;
        int slot = _voices.Acquire(start);
        if (slot < 0) {
            if (!_warnedFull)
                Log::Warning("audio: all " + std::to_string(kAudioVoices) +
                             " voices busy; a sound was dropped");
            _warnedFull = true;
            return kNoVoice;
        }
        Voice& v = _voices[slot];
        Mix_Chunk* play = chunk;
        if (std::fabs(v.pitch - 1.0f) > 1e-3f)
            if (Mix_Chunk* p = MakePitched(slot, *chunk, v.pitch)) play = p;
        Mix_Volume(slot, MixVolume(v.gain));
        if (Mix_PlayChannel(slot, play, v.loop ? -1 : 0) < 0) {
            Log::Warning("audio: cannot play " + v.clip->path() + ": " + Mix_GetError());
            FreePitched(slot);
            _voices.Release(slot);
            return kNoVoice;
        }
        return v.id;
    }

    void Stop(VoiceId voice) override {
        int slot = _voices.SlotOf(voice);
        if (slot < 0) return;
        if (slot == _musicSlot) StopMusic();
        else Mix_HaltChannel(slot);
        FreePitched(slot);
        _voices.Release(slot);
    }

    void StopAll() override {
        for (int i = 0; i < _voices.size(); ++i)
            if (!_voices[i].free()) Stop(_voices[i].id);
    }

    void SetPaused(VoiceId voice, bool paused) override {
        int slot = _voices.SlotOf(voice);
        if (slot < 0 || _voices[slot].paused == paused) return;
        _voices[slot].paused = paused;
        if (slot == _musicSlot) {
            if (paused) Mix_PauseMusic();
            else Mix_ResumeMusic();
        } else if (paused)
            Mix_Pause(slot);
        else
            Mix_Resume(slot);
    }

    void SetGain(VoiceId voice, float gain) override {
        int slot = _voices.SlotOf(voice);
        if (slot < 0) return;
        _voices[slot].gain = gain;
        if (slot == _musicSlot) Mix_VolumeMusic(MixVolume(gain));
        else Mix_Volume(slot, MixVolume(gain));
    }

    bool IsAlive(VoiceId voice) const override {
        int slot = _voices.SlotOf(voice);
        return slot >= 0 && SlotPlaying(slot);  // a paused channel counts as playing
    }

    double Position(VoiceId voice) const override {
        const Voice* v = _voices.Find(voice);
        return v ? v->position : 0;
    }

    float Gain(VoiceId voice) const override {
        const Voice* v = _voices.Find(voice);
        return v ? v->gain : 0;
    }

    int ActiveVoices() const override { return _voices.Active(); }

    void Update(double realDelta) override {
        for (int i = 0; i < _voices.size(); ++i) {
            Voice& v = _voices[i];
            if (v.free()) continue;
            if (!SlotPlaying(i)) {  // played out on the mixer thread
                if (i == _musicSlot) StopMusic();
                FreePitched(i);
                _voices.Release(i);
                continue;
            }
            VoicePool::Advance(v, realDelta);  // the channel, not the clock, decides the end
        }
    }

private:
    bool SlotPlaying(int slot) const {
        return slot == _musicSlot ? Mix_PlayingMusic() != 0 : Mix_Playing(slot) != 0;
    }

    /// Starts a long clip on the music stream; kNoVoice when it is not one for streaming
    /// (short, pitched, or the stream is taken), so that it plays decoded.
    VoiceId PlayStreamed(const VoiceStart& start) {
        if (start.clip->duration() < kStreamSeconds || std::fabs(start.pitch - 1.0f) > 1e-3f) return kNoVoice;
        if (_musicSlot >= 0) return kNoVoice;
        const std::string& bytes = start.clip->bytes();
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        if (!music) return kNoVoice;  // the decoded path reports what is wrong with it
        int slot = _voices.Acquire(start);
        if (slot < 0) {
            Mix_FreeMusic(music);
            return kNoVoice;
        }
        Voice& v = _voices[slot];
        Mix_VolumeMusic(MixVolume(v.gain));
        // 1: once (SDL_mixer reads 0 and 1 alike), -1: for ever.
        if (Mix_PlayMusic(music, v.loop ? -1 : 1) < 0) {
            Log::Warning("audio: cannot stream " + v.clip->path() + ": " + Mix_GetError());
            Mix_FreeMusic(music);
            _voices.Release(slot);
            return kNoVoice;
        }
        _music = music;
        _musicClip = start.clip;  // the stream reads the clip's bytes while it plays
        _musicSlot = slot;
        return v.id;
    }

    void StopMusic() {
        if (!_music) return;
        Mix_HaltMusic();
        Mix_FreeMusic(_music);
        _music = nullptr;
        _musicClip.reset();
        _musicSlot = -1;
    }

    struct Decoded {
        std::shared_ptr<const AudioClip> clip;  // keeps the key alive
        Mix_Chunk* chunk = nullptr;             // null: the clip cannot be decoded
    };
    struct Pitched {
        Mix_Chunk* chunk = nullptr;
        std::vector<Sint16> samples;
    };

    Mix_Chunk* Decode(const std::shared_ptr<const AudioClip>& clip) {
        auto it = _decoded.find(clip.get());
        if (it != _decoded.end()) return it->second.chunk;
        const std::string& bytes = clip->bytes();
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk)
            Log::Error("audio clip " + clip->path() +
                       " cannot be decoded and will play nothing: " + Mix_GetError());
        _decoded[clip.get()] = Decoded{clip, chunk};
        return chunk;
    }

    // Linear resampling of the decoded clip; only for the 16-bit format we ask the device for.
    Mix_Chunk* MakePitched(int slot, const Mix_Chunk& source, float pitch) {
        if (_format != AUDIO_S16SYS || _channels <= 0) return nullptr;
        std::size_t ch = std::size_t(_channels);
        std::size_t frames = source.alen / (sizeof(Sint16) * ch);
        std::size_t out = std::size_t(double(frames) / double(pitch));
        if (frames < 2 || out < 1) return nullptr;
        const auto* in = reinterpret_cast<const Sint16*>(source.abuf);
        Pitched& p = _pitched[std::size_t(slot)];
        p.samples.resize(out * ch);
        for (std::size_t i = 0; i < out; ++i) {
            double x = double(i) * double(pitch);
            std::size_t a = std::min(std::size_t(x), frames - 1);
            std::size_t b = std::min(a + 1, frames - 1);
            double f = x - double(a);
            for (std::size_t c = 0; c < ch; ++c)
                p.samples[i * ch + c] = Sint16(double(in[a * ch + c]) * (1 - f) + double(in[b * ch + c]) * f);
        }
        p.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.samples.data()),
                                    Uint32(p.samples.size() * sizeof(Sint16)));
        return p.chunk;
    }

    // Only once the channel is halted or played out: the mixer thread reads the samples.
    void FreePitched(int slot) {
        Pitched& p = _pitched[std::size_t(slot)];
        if (p.chunk) Mix_FreeChunk(p.chunk);  // a quick-loaded chunk does not own its samples
        p = Pitched{};
    }

    VoicePool _voices;
    std::vector<Pitched> _pitched;
    std::map<const AudioClip*, Decoded> _decoded;
    Mix_Music* _music = nullptr;
    std::shared_ptr<const AudioClip> _musicClip;
    int _musicSlot = -1;  // the voice slot on the music stream (-1: none)
    std::string _driver;
    int _rate = 0;
    Uint16 _format = 0;
    int _channels = 0;
    bool _warnedFull = false;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlAudioBackend(const char* driver, std::string* error) {
    // An override beats the SDL_AUDIODRIVER variable; the driver is chosen at init, so the
    // hint can go again once the device is open.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    std::string why;
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!ok) {
        why = SDL_GetError();
    } else {
        if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
            Log::Warning(std::string("audio: SDL_mixer has no Ogg support: ") + Mix_GetError());
        ok = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        if (!ok) {
            why = Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    // SDL_mixer marks a paused channel with the SDL_GetTicks() of the pause, so a pause in
    // SDL's first millisecond (0) would not take: let the clock start first.
    while (ok && SDL_GetTicks64() == 0) SDL_Delay(1);
    if (!ok) {
        if (error) *error = why;
        return nullptr;
    }
    return std::make_unique<SdlAudioBackend>();
}

}  // namespace engine
