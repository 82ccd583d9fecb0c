// AudioServiceData: one sound of the game as the authors describe it: a set of clips, a
// volume, an on/off switch and the rule that picks the next clip. The records live in the
// game settings (Audio_Swipe, Audio_Coins...) and are handed to the audio service to play.
// The record also carries the index of the clip it chose last, so the rules that depend on
// it (in order, never twice running) work across calls.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/FieldsFwd.h"

struct AudioServiceData {
    /// How the next clip is chosen.
    enum class PlaybackMethod {
        Default = 0,             // a random clip each time
        OneAfterAnother = 1,     // the clips in order, wrapping
        DontRepeatLastClip = 2,  // a random clip other than the last one
    };

    bool enabled = true;  // a disabled record plays nothing
    float volume = 1;     // loudness of the sound, 0..1
    std::vector<engine::AssetRef<engine::AudioClip>> clips;
    PlaybackMethod Playback = PlaybackMethod::Default;
    int _lastClip = 0;  // run-time state: the index chosen last (not authored)

    void fields(engine::Fields& f);

    /// True when the record is on and has a clip to play.
    bool CanPlay() const { return enabled && !clips.empty(); }
    /// Index of the next clip by the playback rule (advancing the record's state); -1 when
    /// there are no clips.
    int ChooseClipIndex();
    /// The next clip, or null when there are no clips.
    const engine::AssetRef<engine::AudioClip>* ChooseClip();
};

template <>
struct engine::EnumNames<AudioServiceData::PlaybackMethod> {
    static constexpr bool defined = true;
    static constexpr std::pair<AudioServiceData::PlaybackMethod, const char*> names[] = {
        {AudioServiceData::PlaybackMethod::Default, "Default"},
        {AudioServiceData::PlaybackMethod::OneAfterAnother, "OneAfterAnother"},
        {AudioServiceData::PlaybackMethod::DontRepeatLastClip, "DontRepeatLastClip"}};
};
