// AudioMixer: output groups, their exposed volume parameters in decibels, mute flags, and
// snapshots with timed transitions. Every source plays into one group; what it is heard at
// is its own volume times the linear gain of its group and of each group above it.
//
//   mixer.SetFloat("MusicVolume", -10);        // dB; -80 and below is silence
//   mixer.SetGroupMuted("Music", true);        // the game's music switch
//   mixer.TransitionTo("Paused", 0.3f);        // over 0.3 s of real time
//
// Transitions run on real time (they go on while the game is paused); each one moves the
// snapshot's parameters in a straight line (in dB) from where they stand to the snapshot's
// values. Setting a parameter by hand takes it out of a running transition.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerSettings.h"

namespace engine {

class AudioMixer {
public:
    static constexpr float kMinDecibels = -80;  // silence
    static constexpr float kMaxDecibels = 20;

    AudioMixer() { Configure(AudioMixerSettings::Default()); }

    /// Replaces groups, parameters and snapshots (bad entries are logged and skipped).
    void Configure(const AudioMixerSettings& settings);

    /// Sets an exposed parameter in dB (clamped to -80..20); false for an unknown name.
    bool SetFloat(const std::string& name, float decibels);
    /// Reads an exposed parameter; false (and `decibels` untouched) for an unknown name.
    bool GetFloat(const std::string& name, float& decibels) const;
    bool HasParameter(const std::string& name) const { return _parameters.count(name) != 0; }

    bool HasGroup(const std::string& name) const { return _groups.count(name) != 0; }
    /// Mutes a group and so everything under it; false for an unknown group.
    bool SetGroupMuted(const std::string& group, bool muted);
    bool IsGroupMuted(const std::string& group) const;
    /// Linear gain of a group: its volume and mute times those of its parents. An unknown
    /// name (or empty) is Master, or 1 when there is no Master.
    float GroupGain(const std::string& group) const;

    /// Adds or replaces a snapshot.
    void AddSnapshot(const AudioSnapshotDef& snapshot);
    bool HasSnapshot(const std::string& name) const { return _snapshots.count(name) != 0; }
    /// Moves the snapshot's parameters to its values over `seconds` of real time (at once
    /// when 0); false (logged) for an unknown snapshot.
    bool TransitionTo(const std::string& snapshot, float seconds);
    bool IsTransitioning() const { return !_tracks.empty(); }
    /// The snapshot of the last transition ("" before any).
    const std::string& currentSnapshot() const { return _current; }

    /// Advances a running transition by `realDelta` seconds.
    void Update(double realDelta);

    static float DecibelsToLinear(float decibels);
    /// 0 and below gives -80 dB.
    static float LinearToDecibels(float linear);

private:
    struct Group {
        std::string parent;
        std::string parameter;
        bool muted = false;
    };
    struct Track {
        std::string parameter;
        float from = 0;
        float to = 0;
    };

    void Set(const std::string& name, float decibels) { _parameters[name] = Clamp(decibels); }
    static float Clamp(float decibels);

    std::map<std::string, Group> _groups;
    std::map<std::string, float> _parameters;
    std::map<std::string, std::vector<AudioSnapshotValue>> _snapshots;
    std::vector<Track> _tracks;
    double _elapsed = 0;
    double _duration = 0;
    std::string _current;
};

}  // namespace engine
