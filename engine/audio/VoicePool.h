// VoicePool: the fixed set of voice slots both backends keep, with the playback clock
// that makes their positions (and the null backend's endings) agree.
#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct Voice {
    VoiceId id = kNoVoice;
    std::shared_ptr<const AudioClip> clip;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    double position = 0;  // seconds into the clip

    bool free() const { return id == kNoVoice; }
};

class VoicePool {
public:
    explicit VoicePool(int slots) : _slots(std::size_t(slots)) {}

    /// Takes a free slot for `start` (with a fresh id); -1 when all are in use.
    int Acquire(const VoiceStart& start);
    void Release(int slot) { _slots[std::size_t(slot)] = Voice{}; }
    /// The slot of a live voice, or -1.
    int SlotOf(VoiceId id) const;
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    Voice& operator[](int slot) { return _slots[std::size_t(slot)]; }
    int size() const { return int(_slots.size()); }
    int Active() const;

    /// Moves an unpaused voice on by `dt` real seconds times its pitch, wrapping a looping
    /// one; true when a one-shot voice has reached the end of its clip.
    static bool Advance(Voice& v, double dt);

private:
    std::vector<Voice> _slots;
};

/// Pitch as the backends take it: clamped to a range that plays in a sensible time.
float ClampPitch(float pitch);

}  // namespace engine
