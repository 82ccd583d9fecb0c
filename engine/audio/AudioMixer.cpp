/*
 * Turns group volumes, mutes and snapshots into one linear gain per group. Configure builds the
 * tables and repairs the parent links, which GroupGain relies on to finish its walk upwards.
 * Levels are stored in decibels in one parameter table, written by SetFloat and by the running
 * transition; TransitionTo fills the tracks and Update moves the parameters along them.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// NaN would pass through std::clamp unchanged, so it becomes 0 dB first.
float AudioMixer::Clamp(float decibels) {
    if (std::isnan(decibels)) return 0;
    return std::clamp(decibels, kMinDecibels, kMaxDecibels);
}

float AudioMixer::DecibelsToLinear(float decibels) {
    decibels = Clamp(decibels);
    // The formula would give 0.0001 at -80 dB; silence has to be exactly 0. Elsewhere -20 dB gives
    // 0.1 and 20 dB gives 10.
    if (decibels <= kMinDecibels) return 0;
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::LinearToDecibels(float linear) {
    // Written as a negation so that NaN lands here too.
    if (!(linear > 0)) return kMinDecibels;
    return Clamp(20.0f * std::log10(linear));
}

void AudioMixer::Configure(const AudioMixerSettings& settings) {
    _groups.clear();
    _parameters.clear();
    _snapshots.clear();
    _tracks.clear();
    _current.clear();
    for (const AudioMixerGroupDef& g : settings.groups) {
        // The first group of a name wins; later duplicates are skipped.
        if (g.name.empty() || _groups.count(g.name)) {
            Log::Error("audio mixer: a group needs a name of its own, skipped '" + g.name + "'");
            continue;
        }
        _groups[g.name] = Group{g.parent, g.volumeParameter, false};
        if (!g.volumeParameter.empty()) Set(g.volumeParameter, g.volume);
    }
    for (auto& [name, g] : _groups) {
        // Every chain must end at a top group: an unknown parent or a loop makes it one.
        std::string at = g.parent;
        for (std::size_t steps = 0; !at.empty(); ++steps) {
            auto it = _groups.find(at);
            // A walk with more steps than there are groups must be going round. With A under B and
            // B under A, the walk from A passes the limit of 2 at step 3 and A becomes a top
            // group; B, checked next, then ends at A and keeps its parent.
            if (it == _groups.end() || steps > _groups.size()) {
                Log::Error("audio mixer: group '" + name + "' has a missing or looping parent '" + g.parent +
                           "'");
                g.parent.clear();
                break;
            }
            at = it->second.parent;
        }
    }
    // Must follow the groups, because AddSnapshot drops values whose parameter does not exist yet.
    for (const AudioSnapshotDef& s : settings.snapshots) AddSnapshot(s);
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    if (!HasParameter(name)) return false;
    Set(name, decibels);
    // A track left in place would overwrite the new value on the next Update.
    std::erase_if(_tracks, [&](const Track& t) { return t.parameter == name; });
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
    auto it = _parameters.find(name);
    if (it == _parameters.end()) return false;
    decibels = it->second;
    return true;
}

bool AudioMixer::SetGroupMuted(const std::string& group, bool muted) {
    auto it = _groups.find(group);
    if (it == _groups.end()) return false;
    it->second.muted = muted;
    return true;
}

bool AudioMixer::IsGroupMuted(const std::string& group) const {
    auto it = _groups.find(group);
    return it != _groups.end() && it->second.muted;
}

float AudioMixer::GroupGain(const std::string& group) const {
    auto it = _groups.find(group);
    if (it == _groups.end()) it = _groups.find("Master");
    float gain = 1;
    while (it != _groups.end()) {  // Configure made every chain end
        const Group& g = it->second;
        if (g.muted) return 0;
        // The parameter is always present, since Configure sets one for each group that names it.
        // Gains multiply: SFX at -20 dB under Master at -20 dB gives 0.1 * 0.1 = 0.01.
        if (!g.parameter.empty()) gain *= DecibelsToLinear(_parameters.at(g.parameter));
        if (g.parent.empty()) break;
        it = _groups.find(g.parent);
    }
    return gain;
}

void AudioMixer::AddSnapshot(const AudioSnapshotDef& snapshot) {
    std::vector<AudioSnapshotValue> values;
    for (const AudioSnapshotValue& v : snapshot.values) {
        if (HasParameter(v.parameter))
            values.push_back({v.parameter, Clamp(v.value)});
        else
            Log::Error("audio mixer: snapshot '" + snapshot.name + "' sets unknown parameter '" +
                       v.parameter + "'");
    }
    // A running transition holds its own copy of the targets, so replacing its snapshot does not
    // bend it.
    _snapshots[snapshot.name] = std::move(values);
}

bool AudioMixer::TransitionTo(const std::string& snapshot, float seconds) {
    auto it = _snapshots.find(snapshot);
    if (it == _snapshots.end()) {
        Log::Warning("audio mixer: no snapshot '" + snapshot + "'");
        return false;
    }
    _current = snapshot;
    // Parameters of an interrupted transition that the new snapshot does not name stay where they
    // had got to.
    _tracks.clear();
    for (const AudioSnapshotValue& v : it->second)
        _tracks.push_back({v.parameter, _parameters[v.parameter], v.value});
    _elapsed = 0;
    _duration = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0;
    Update(0);  // a zero-length transition lands at once
    return true;
}

void AudioMixer::Update(double realDelta) {
    if (_tracks.empty()) return;
    _elapsed += std::max(0.0, realDelta);
    // Within a microsecond counts as there: frame times summed in floating point fall short.
    double t = _elapsed + 1e-6 >= _duration ? 1.0 : _elapsed / _duration;
    // From 0 to -20 dB over 0.5 s, 0.125 s in gives t = 0.25 and -5 dB. The end value is copied
    // rather than computed, so it is exact.
    for (const Track& k : _tracks)
        _parameters[k.parameter] = t >= 1 ? k.to : float(k.from + (k.to - k.from) * t);
    if (t >= 1) _tracks.clear();
}

}  // namespace engine
