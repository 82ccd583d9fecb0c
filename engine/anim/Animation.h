// Animation: the simple clip player. Holds clips by name and plays one at a time on its
// object: Play("Open") starts it from the beginning, a "once" clip stops at its end (its
// last pose stays), loop and ping-pong clips play until stopped, clamp-forever holds the
// last pose and keeps playing. Runs on game time after Update; events of the clip are
// delivered as it passes them.
//
//   { "type": "Animation", "clip": "animations/Pop.json",
//     "clips": ["animations/Pop.json", "animations/Idle.json"], "playAutomatically": true, "speed": 1 }
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"

namespace engine {

class Animation final : public Component {
public:
    static constexpr const char* TypeName = "Animation";
    void fields(engine::Fields& f);
    static void methods(Methods<Animation>& m);

    /// Plays the default clip ("clip", else the first of "clips") from its start.
    bool Play();
    /// Plays the clip of that name from its start; false (and a warning) when there is none.
    bool Play(const std::string& name);
    /// Stops playing; the pose stays as it is.
    void Stop();
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const { return _playing >= 0; }
    /// The name of the clip playing, empty when none.
    std::string playingClip() const;
    /// Seconds since the playing clip started (playback time, not wrapped).
    float time() const { return _time; }

    /// Adds a clip made in code under `name` (replacing one of that name).
    void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name);
    std::shared_ptr<const AnimationClip> GetClip(const std::string& name) const;
    std::size_t clipCount() const;

    bool playAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool value) { _playAutomatically = value; }
    float speed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }

    /// Advances the playing clip by `seconds` of playback and applies it now (the frame
    /// loop does this every frame; tools may step by hand).
    void Advance(float seconds);

private:
    struct Entry {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };

    void OnEnable() override;
    Routine Drive();
    void LoadClips() const;
    int IndexOf(const std::string& name) const;
    void Apply(float clipTime);

    AssetRef<AnimationClip> _clip;
    std::vector<AssetRef<AnimationClip>> _clips;
    bool _playAutomatically = true;
    float _speed = 1;

    mutable std::vector<Entry> _entries;
    mutable bool _loaded = false;
    mutable std::string _defaultName;
    int _playing = -1;
    float _time = 0;
    float _eventsFrom = 0;  // playback time up to which events have been delivered
    AnimationBindings _bindings;
    AnimationPose _pose;
    RoutineHandle _driver;
};

}  // namespace engine
