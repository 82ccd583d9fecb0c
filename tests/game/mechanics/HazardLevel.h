// Small helpers of the hazard and breakable tests: scene objects made in place and counted
// sound plays.
#pragma once

#include "tests/game/player/SausageLevel.h"

#include "engine/core/Time.h"
#include "src/core/config/Configs.h"
#include "src/game/audio/GameSound.h"

namespace hazard_test {

using namespace sausage_test;

/// A dynamic box of `size` at `at` (something other than the sausage that falls on things).
inline engine::Json FallingBox(const std::string& name, Vec3 at, float size = 1) {
    return {{"name", name},
            {"transform", {{"position", {at.x, at.y, at.z}}}},
            {"components",
             {{{"type", "Rigidbody"}, {"mass", 1}, {"constraints", 8 | 16 | 32}},
              {{"type", "BoxCollider"}, {"size", {size, size, size}}}}}};
}

/// Counts how often a settings sound record was played while it lives.
class SoundCount {
public:
    explicit SoundCount(AudioServiceData& record) : _record(&record) {
        _token = GameSound::Played.Subscribe([this](const void* r) {
            if (r == _record) ++count;
        });
    }
    ~SoundCount() { GameSound::Played.Unsubscribe(_token); }
    int count = 0;

private:
    const void* _record;
    engine::EventToken _token;
};

/// Sets a shared remote flag for one test and puts the shipped value back when it ends,
/// also when an assertion leaves the test early.
class RemoteFlag {
public:
    RemoteFlag(bool RemoteConfigData::*flag, bool value) : _flag(flag), _was(Configs::Remote.Get().Data.*flag) {
        Configs::Remote.Get().Data.*flag = value;
    }
    ~RemoteFlag() { Configs::Remote.Get().Data.*_flag = _was; }
    RemoteFlag(const RemoteFlag&) = delete;
    RemoteFlag& operator=(const RemoteFlag&) = delete;

private:
    bool RemoteConfigData::*_flag;
    bool _was;
};

inline void RunRealSeconds(Level& level, float seconds) {
    float until = engine::Time::realtimeSinceStartup() + seconds;
    level.RunUntil([&] { return engine::Time::realtimeSinceStartup() >= until; }, 10000);
}

}  // namespace hazard_test
