/*
 * Simulates playback with a clock alone: Play takes a pool slot, Update advances the voices by
 * real time, and a voice that reaches its clip's end gives its slot back. From then on its id
 * finds nothing, so calls on it do nothing or return 0.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {

VoiceId NullAudioBackend::Play(const VoiceStart& start) {
    if (!start.clip) return kNoVoice;
    // A full pool refuses the new sound; no playing voice is cut off for it.
    int slot = _voices.Acquire(start);
    return slot < 0 ? kNoVoice : _voices[slot].id;
}

void NullAudioBackend::Stop(VoiceId voice) {
    if (int slot = _voices.SlotOf(voice); slot >= 0) _voices.Release(slot);
}

void NullAudioBackend::StopAll() {
    for (int i = 0; i < _voices.size(); ++i) _voices.Release(i);
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = _voices.Find(voice)) v->paused = paused;
}

void NullAudioBackend::SetGain(VoiceId voice, float gain) {
    if (Voice* v = _voices.Find(voice)) v->gain = gain;
}

double NullAudioBackend::Position(VoiceId voice) const {
    const Voice* v = _voices.Find(voice);
    return v ? v->position : 0;
}

float NullAudioBackend::Gain(VoiceId voice) const {
    const Voice* v = _voices.Find(voice);
    return v ? v->gain : 0;
}

void NullAudioBackend::Update(double realDelta) {
    for (int i = 0; i < _voices.size(); ++i)
        if (VoicePool::Advance(_voices[i], realDelta)) _voices.Release(i);
}

}  // namespace engine
