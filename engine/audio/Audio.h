// Audio: the audio layer's entry point. Opens the sound output once per run, owns the
// mixer, and hooks the per-frame update into the running world.
//
//   engine::Audio::Open(options.headless ? AudioOutput::Null : AudioOutput::Device);
//   engine::Audio::Mixer().SetFloat("SFXVolume", -6);
//
// Opening a device tries SDL's default driver, then SDL's dummy driver (no sound hardware),
// then falls back to the null backend; the log says which one is used. Code that plays a
// sound before anything was opened gets the null backend (and a log line saying so).
//
// Each frame (after LateUpdate) the audio system advances the mixer's transitions and the
// voices by the frame's real time, and gives every source's voices their new gains.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSource;
class World;

enum class AudioOutput {
    Device,  // a sound device (SDL_mixer), or null when none can be opened
    Null,    // no sound: headless runs and tests
};

class Audio {
public:
    /// Opens the output (closing one already open); true when SDL_mixer took it (the dummy
    /// driver included), false for the null backend.
    static bool Open(AudioOutput output);
    /// Stops every voice and closes the output.
    static void Close();
    static bool IsOpen();
    /// The open backend (the null one is opened on first use when nothing else was).
    static AudioBackend& Backend();
    /// The mixer every source plays into.
    static AudioMixer& Mixer();

    /// Makes `world` run the audio system each frame (sources do this themselves).
    static void Attach(World& world);
    /// One frame of audio: transitions, voice clocks, gains. The audio system calls it.
    static void Tick();

private:
    friend class AudioSource;
    static void Track(AudioSource* source);
    static void Untrack(AudioSource* source);
};

}  // namespace engine
