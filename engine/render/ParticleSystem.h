// ParticleSystem: a small CPU particle system for puffs, sparks and confetti. Particles
// start at the object (inside a sphere of `_shapeRadius`), fly within `_spread` degrees of
// its up axis, fall with gravity, and change size and colour over their life. Playing
// fires a burst after the start delay, then emits at a steady rate; a looping system
// fires again every `_duration` seconds. Emit(count, params) fires particles on request at
// any place (one system can serve bursts all over a level). Simulated on game time in
// Update, so headless runs behave the same; drawn facing the camera as soft round dots,
// spinning flat pieces (confetti), four-point sparkles or soft rings, each particle in a
// colour picked from `_colors` (when given) times the start-to-end colour.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/render/Drawable.h"

namespace engine {

/// How one particle is drawn.
enum class ParticleShape {
    Dot,     // soft round dot
    Square,  // flat solid piece, `_aspect` wide per unit tall, flipping as it spins
    Star,    // four-point sparkle with a soft glow
    Ring,    // soft ring (an expanding shock ring with a size curve)
};

template <>
struct EnumNames<ParticleShape> {
    static constexpr bool defined = true;
    static constexpr std::pair<ParticleShape, const char*> names[] = {{ParticleShape::Dot, "Dot"},
                                                                      {ParticleShape::Square, "Square"},
                                                                      {ParticleShape::Star, "Star"},
                                                                      {ParticleShape::Ring, "Ring"}};
};

/// Where and how Emit(count, params) places its particles; unset members take the object's.
struct ParticleEmitParams {
    std::optional<Vec3> position;  // world position of the emission
    std::optional<Quat> rotation;  // orientation of the emission cone (its up axis)
    bool applyShape = true;        // spread over the shape sphere; false: exactly at the position
};

class ParticleSystem final : public Drawable {
public:
    static constexpr const char* TypeName = "ParticleSystem";
    void fields(engine::Fields& f);

    struct Particle {
        Vec3 position{0, 0, 0};
        Vec3 velocity{0, 0, 0};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color{1, 1, 1, 1};  // picked from `_colors`
        float angle = 0;          // radians about the view axis
        float spin = 0;           // radians per second
    };

    /// Starts (or restarts) emitting: the burst fires after the start delay.
    void Play();
    /// Stops emitting; particles in flight live out their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    /// Emits `count` particles now.
    void Emit(int count);
    /// Emits `count` particles now at the given place instead of the object's.
    void Emit(int count, const ParticleEmitParams& params);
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
    void SetShape(ParticleShape shape) { _shape = shape; }
    /// Colours each particle picks one of at random (empty: white).
    void SetPalette(std::vector<Color> colors) { _colors = std::move(colors); }
    /// Largest spin in degrees per second (each particle picks a speed and a direction).
    void SetRotationSpeed(float degreesPerSecond) { _rotationSpeed = degreesPerSecond; }

    float startDelay() const { return _startDelay; }
    float startLifetime() const { return _startLifetime; }
    float rateOverTime() const { return _rateOverTime; }
    bool playOnAwake() const { return _playOnAwake; }
    bool looping() const { return _looping; }
    int burstCount() const { return _burstCount; }
    ParticleShape shape() const { return _shape; }
    const std::vector<Color>& palette() const { return _colors; }

    /// Advances the simulation (Update calls it with the frame's game time).
    void Simulate(float dt);
    void Collect(DrawContext& ctx) override;

protected:
    void Start() override;
    void Update() override;

private:
    float Random01();
    void Spawn(const ParticleEmitParams* params);
    void AddQuad(MeshData& m, const Particle& p, const DrawContext& ctx, float size, const Color& c) const;
    void AddStar(MeshData& m, const Particle& p, const DrawContext& ctx, float size, const Color& c) const;
    void AddRing(MeshData& m, const Particle& p, const DrawContext& ctx, float size, const Color& c) const;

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
    ParticleShape _shape = ParticleShape::Dot;
    std::vector<Color> _colors;
    float _rotationSpeed = 0;  // degrees per second, largest
    float _aspect = 1;         // width per height of Square pieces

    std::vector<Particle> _particles;
    bool _playing = false;
    float _playTime = 0;  // since Play()
    float _cycleStart = 0;
    bool _burstDone = false;
    float _rateCarry = 0;
    std::uint64_t _rng = 0x9E3779B97F4A7C15ull;
};

}  // namespace engine
