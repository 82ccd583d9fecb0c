// ParticleSystem: a small CPU particle system for puffs, sparks and confetti. Particles
// start at the object (inside a sphere of `_shapeRadius`), fly within `_spread` degrees of
// its up axis, fall with gravity, and change size and colour over their life. Playing
// fires a burst after the start delay, then emits at a steady rate; a looping system
// fires again every `_duration` seconds. Simulated on game time in Update, so headless
// runs behave the same; drawn as soft round dots facing the camera.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/render/Drawable.h"

namespace engine {

class ParticleSystem final : public Drawable {
public:
    static constexpr const char* TypeName = "ParticleSystem";
    void fields(Fields& f) {
        f("_duration", _duration);
        f("_looping", _looping);
        f("_playOnAwake", _playOnAwake);
        f("_startDelay", _startDelay);
        f("_startLifetime", _startLifetime);
        f("_startSpeed", _startSpeed);
        f("_startSpeedRandom", _startSpeedRandom);
        f("_startSize", _startSize);
        f("_sizeOverLifetime", _sizeOverLifetime);
        f("_startColor", _startColor);
        f("_endColor", _endColor);
        f("_gravity", _gravity);
        f("_drag", _drag);
        f("_burstCount", _burstCount);
        f("_rateOverTime", _rateOverTime);
        f("_maxParticles", _maxParticles);
        f("_shapeRadius", _shapeRadius);
        f("_spread", _spread);
        DrawableFields(f);
    }

    struct Particle {
        Vec3 position{0, 0, 0};
        Vec3 velocity{0, 0, 0};
        float age = 0;
        float lifetime = 1;
        float size = 1;
    };

    /// Starts (or restarts) emitting: the burst fires after the start delay.
    void Play();
    /// Stops emitting; particles in flight live out their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    /// Emits `count` particles now.
    void Emit(int count);
    bool isPlaying() const { return _playing; }
    /// Playing or still has particles in flight.
    bool isAlive() const { return _playing || !_particles.empty(); }
    int particleCount() const { return int(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }

    void SetBurstCount(int n) { _burstCount = n; }
    void SetRateOverTime(float perSecond) { _rateOverTime = perSecond; }
    void SetLooping(bool looping) { _looping = looping; }
    /// Length of one emission cycle in seconds.
    void SetDuration(float seconds) { _duration = seconds; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    void SetStartDelay(float seconds) { _startDelay = seconds; }
    void SetLifetime(float seconds) { _startLifetime = seconds; }
    void SetStartSpeed(float speed) { _startSpeed = speed; }
    void SetStartSize(float size) { _startSize = size; }
    void SetColors(const Color& start, const Color& end) {
        _startColor = start;
        _endColor = end;
    }
    void SetGravity(float multiplier) { _gravity = multiplier; }
    void SetSpread(float degrees) { _spread = degrees; }

    /// Advances the simulation (Update calls it with the frame's game time).
    void Simulate(float dt);
    void Collect(DrawContext& ctx) override;

protected:
    void Start() override;
    void Update() override;

private:
    float Random01();
    void Spawn();

    float _duration = 1;
    bool _looping = false;
    bool _playOnAwake = true;
    float _startDelay = 0;
    float _startLifetime = 1;
    float _startSpeed = 3;
    float _startSpeedRandom = 0.5f;  // fraction of the speed picked at random
    float _startSize = 0.2f;
    Curve _sizeOverLifetime;  // multiplier over life 0..1; empty: 1
    Color _startColor{1, 1, 1, 1};
    Color _endColor{1, 1, 1, 0};
    float _gravity = 1;  // times 9.81 m/s² down
    float _drag = 0;
    int _burstCount = 20;
    float _rateOverTime = 0;
    int _maxParticles = 500;
    float _shapeRadius = 0.1f;
    float _spread = 180;

    std::vector<Particle> _particles;
    bool _playing = false;
    float _playTime = 0;  // since Play()
    float _cycleStart = 0;
    bool _burstDone = false;
    float _rateCarry = 0;
    std::uint64_t _rng = 0x9E3779B97F4A7C15ull;
};

}  // namespace engine
