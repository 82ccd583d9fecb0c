/*
 * Holds the one set of audio state in the process and drives it once per frame. Open picks a
 * backend and attaches the audio system to the current world; that system's Render calls Tick,
 * which moves the mixer, then the backend, then has the tracked sources push their gains. The
 * mixer lives apart from the backend, so its volumes and mutes outlast Close and a later Open.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct AudioState {
    std::unique_ptr<AudioBackend> backend;
    AudioMixer mixer;
    AudioSystem system;
    std::vector<AudioSource*> sources;
    // Negative means no earlier frame to measure from.
    double lastRealTime = -1;
};

// Built on the first call, so a source can be tracked before anything was opened.
AudioState& S() {
    static AudioState s;
    return s;
}

}  // namespace

void AudioSystem::Render() {
    Audio::Tick();
}

bool Audio::Open(AudioOutput output) {
    Close();
    AudioState& s = S();
    if (output == AudioOutput::Device) {
        std::string error;
        s.backend = OpenSdlAudioBackend(nullptr, &error);
        if (!s.backend) {
            Log::Warning("audio: the default sound driver failed (" + error +
                         "); retrying with SDL_AUDIODRIVER=dummy");
            s.backend = OpenSdlAudioBackend("dummy", &error);
            if (!s.backend) Log::Warning("audio: the dummy driver failed too (" + error + ")");
        }
    }
    // Reached for AudioOutput::Null as well as after both drivers failed, so a backend is always
    // set from here on.
    if (!s.backend) s.backend = std::make_unique<NullAudioBackend>();
    Log::Info("audio: using " + s.backend->Name() + (s.backend->MakesSound() ? "" : " backend, no sound"));
    if (World* w = World::Current()) Attach(*w);
    return s.backend->MakesSound();
}

void Audio::Close() {
    AudioState& s = S();
    if (!s.backend) return;
    s.backend->StopAll();
    // Sources forget their voices through IsAlive() on the next backend (ids are never reused).
    s.backend.reset();
}

bool Audio::IsOpen() {
    return S().backend != nullptr;
}

AudioBackend& Audio::Backend() {
    AudioState& s = S();
    if (!s.backend) {
        Log::Info("audio: nothing was opened; using the null backend");
        Open(AudioOutput::Null);
    }
    return *s.backend;
}

AudioMixer& Audio::Mixer() {
    return S().mixer;
}

void Audio::Attach(World& world) {
    AudioState& s = S();
    const auto& systems = world.Systems();
    // Sources attach from Awake, so this runs many times per world; a second entry would run Tick
    // twice a frame.
    if (std::find(systems.begin(), systems.end(), &s.system) != systems.end()) return;
    world.AddSystem(&s.system);
    s.lastRealTime = -1;  // a new world's clock starts again at 0
}

void Audio::Tick() {
    AudioState& s = S();
    // Real time of the frame (virtual when headless).
    double now = Time::State().realtimeSinceStartup;
    // A clock going from 12.0 to 12.016 gives 0.016 s. On the first frame, or when it falls back
    // from 12.0 to 0.016, the difference is useless and the frame's own unscaled delta stands in.
    double delta =
        s.lastRealTime < 0 || now < s.lastRealTime ? Time::State().unscaledDeltaTime : now - s.lastRealTime;
    s.lastRealTime = now;
    s.mixer.Update(delta);
    if (!s.backend) return;
    s.backend->Update(delta);
    // Comes last so that the gains include this frame's mixer step and voices that just ended are
    // dropped.
    for (AudioSource* source : s.sources) source->UpdateVoices();
}

void Audio::Track(AudioSource* source) {
    S().sources.push_back(source);
}

void Audio::Untrack(AudioSource* source) {
    std::erase(S().sources, source);
}

}  // namespace engine
