// The clip player: playback time, wrap modes, applying poses and delivering events.
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"

namespace engine {

namespace {
constexpr float kBeforeStart = -1e-6f;  // so that events at time 0 fire when a clip starts
}

// Play is overloaded, so each cast picks one overload, and the form without an argument is bound
// as PlayDefault to keep the two apart by name.
void Animation::methods(Methods<Animation>& m) {
    m("Play", static_cast<bool (Animation::*)(const std::string&)>(&Animation::Play));
    m("PlayDefault", static_cast<bool (Animation::*)()>(&Animation::Play));
    m("Stop", &Animation::Stop);
}

// Runs once, on the first lookup, count or default Play, which is why the members it fills are
// mutable. The first clip of a name wins: a file given in both "clip" and "clips" yields one
// entry, and a later file with the same clip name is dropped.
void Animation::LoadClips() const {
    if (_loaded) return;
    _loaded = true;
    auto add = [this](const AssetRef<AnimationClip>& ref) -> std::string {
        auto clip = ref.Get();  // a broken file is logged by the loader and skipped
        if (!clip) return {};
        for (auto& e : _entries)
            if (e.name == clip->name) return e.name;
        _entries.push_back({clip->name, clip});
        return clip->name;
    };
    // Added before the list so that its name becomes the default; if it fails to load, the first
    // entry that did load takes over.
    std::string fromClip = _clip ? add(_clip) : std::string();
    for (auto& ref : _clips) add(ref);
    _defaultName = !fromClip.empty() ? fromClip : _entries.empty() ? std::string() : _entries.front().name;
}

// Entries are appended or have their clip replaced, never removed, so an index such as _playing
// keeps its meaning.
int Animation::IndexOf(const std::string& name) const {
    LoadClips();
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].name == name) return int(i);
    return -1;
}

// IndexOf loads the files first, so a clip added here replaces a file clip of that name instead of
// being dropped later as a duplicate.
void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name) {
    if (!clip) return;
    int i = IndexOf(name);
    if (i >= 0) {
        // The playback time belongs to the old clip and must not carry over to the new one.
        if (_playing == i) Stop();
        _entries[std::size_t(i)].clip = std::move(clip);
    } else {
        _entries.push_back({name, std::move(clip)});
        if (_defaultName.empty()) _defaultName = name;
    }
}

std::shared_ptr<const AnimationClip> Animation::GetClip(const std::string& name) const {
    int i = IndexOf(name);
    return i < 0 ? nullptr : _entries[std::size_t(i)].clip;
}

std::size_t Animation::clipCount() const {
    LoadClips();
    return _entries.size();
}

bool Animation::Play() {
    LoadClips();
    if (_defaultName.empty()) return false;
    return Play(_defaultName);
}

bool Animation::Play(const std::string& name) {
    int i = IndexOf(name);
    if (i < 0) {
        Log::Warning("Animation on '" + gameObject().name + "': no clip named '" + name + "'");
        return false;
    }
    _playing = i;
    _time = 0;
    // Must be reset before Advance(0), which delivers events at time 0; their receivers therefore
    // run inside this call.
    _eventsFrom = kBeforeStart;
    Advance(0);  // the first pose shows at once, not a frame later
    return true;
}

void Animation::Stop() {
    _playing = -1;
    _time = 0;
}

bool Animation::IsPlaying(const std::string& name) const {
    return _playing >= 0 && _entries[std::size_t(_playing)].name == name;
}

std::string Animation::playingClip() const {
    return _playing >= 0 ? _entries[std::size_t(_playing)].name : "";
}

void Animation::Apply(float clipTime) {
    const auto& clip = _entries[std::size_t(_playing)].clip;
    if (!_bindings.root()) _bindings.SetRoot(&gameObject());
    _pose.Clear();
    // At weight 1 the rest value has no share, so the object gets the plain sample.
    _pose.Add(*clip, _bindings.SlotsOf(clip), clipTime, 1);
    _pose.Apply(_bindings);
}

void Animation::Advance(float seconds) {
    if (_playing < 0) return;
    int playing = _playing;
    // Own reference, because a receiver may call AddClip, which can replace this clip or move the
    // entries.
    std::shared_ptr<const AnimationClip> clip = _entries[std::size_t(playing)].clip;
    _time += seconds * _speed;
    // Judged on unwrapped time: with length 1, a step from 0.9 to 1.1 shows the pose at 1,
    // delivers the events in (0.9, 1.1], then stops. A receiver that restarts this same clip
    // leaves the index equal, so the final test looks at _time again.
    bool ends = clip->wrapMode == WrapMode::Once && _time >= clip->length;
    Apply(clip->WrapTime(_time));
    if (_time > _eventsFrom) {
        float from = _eventsFrom;
        // Moved forward before delivery, since a receiver may call Play, which sets its own mark
        // that must survive.
        _eventsFrom = _time;
        clip->ForEachEventBetween(from, _time, clip->wrapMode, [&](const AnimationEvent& e) {
            if (_playing == playing && IsAlive()) FireAnimationEvent(gameObject(), e, clip->name);
        });
    }
    // An event may have started another clip; only the clip that ended stops.
    if (ends && _playing == playing && _time >= clip->length) Stop();
}

void Animation::OnEnable() {
    // A second driver would advance the clip twice per frame. A clip still playing keeps its
    // position when the component is enabled again.
    if (!_driver.IsRunning()) _driver = StartRoutine(Drive());
    if (_playAutomatically && !isPlaying()) Play();
}

Routine Animation::Drive() {
    for (;;) {
        co_await NextFrame();
        if (enabled()) Advance(Time::deltaTime());
    }
}

}  // namespace engine

void engine::Animation::fields(engine::Fields& f) { f("clip", _clip)("clips", _clips)("playAutomatically", _playAutomatically)("speed", _speed); }
