/*
 * Slots are searched linearly, and a slot is free exactly when its id is kNoVoice. Acquire numbers
 * voices from a counter, so an id kept after Release does not match the slot's next voice. Advance
 * only moves the clock and reports the end; releasing the slot is left to the caller.
 */
#include "engine/audio/VoicePool.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
VoiceId g_nextVoice = 1;
}

float ClampPitch(float pitch) {
    // A NaN would pass through std::clamp, and infinity would become 3; both play at normal speed
    // instead.
    if (!std::isfinite(pitch)) return 1;
    return std::clamp(pitch, 0.05f, 3.0f);
}

int VoicePool::Acquire(const VoiceStart& start) {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i].free()) continue;
        Voice& v = _slots[i];
        v = Voice{};
        v.id = g_nextVoice++;
        v.clip = start.clip;
        v.gain = start.gain;
        v.pitch = ClampPitch(start.pitch);
        v.loop = start.loop;
        return int(i);
    }
    return -1;
}

int VoicePool::SlotOf(VoiceId id) const {
    // Free slots hold kNoVoice, so without this test the search would return one as a live voice.
    if (id == kNoVoice) return -1;
    for (std::size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].id == id) return int(i);
    return -1;
}

Voice* VoicePool::Find(VoiceId id) {
    int s = SlotOf(id);
    return s < 0 ? nullptr : &_slots[std::size_t(s)];
}

const Voice* VoicePool::Find(VoiceId id) const {
    int s = SlotOf(id);
    return s < 0 ? nullptr : &_slots[std::size_t(s)];
}

int VoicePool::Active() const {
    return int(std::count_if(_slots.begin(), _slots.end(), [](const Voice& v) { return !v.free(); }));
}

bool VoicePool::Advance(Voice& v, double dt) {
    if (v.free() || v.paused || dt <= 0) return false;
    double length = v.clip ? v.clip->duration() : 0;
    v.position += dt * double(v.pitch);
    if (v.position < length) return false;
    if (v.loop && length > 0) {
        // Keeps the overshoot so loops stay in time: in a 2 s clip, 1.9 plus 0.3 gives 0.2.
        v.position = std::fmod(v.position, length);
        return false;
    }
    v.position = length;
    return true;
}

}  // namespace engine
