// ParticleSystem: emission, simulation and the camera-facing quads of the particles.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

namespace engine {

namespace {
// Keeps a list of live particles, advances it by the time step and turns it into one camera-facing
// mesh per draw. Play resets the emission clock; each Simulate then emits what is due, moves all
// the particles and removes the expired ones. Both Emit overloads go through Spawn, which draws
// its variation from the private generator, so the order of draws determines how particles look.
// Collect only reads the particles, scales and tints them by age, and hands each to the builder
// for the current shape.
constexpr float kPi = 3.14159265358979323846f;
}

// Returns a value from 0 up to but not including 1. The top 24 bits of the state fit a float
// exactly, so the division never rounds up to 1. Xorshift never leaves a zero state, so the state
// must stay non-zero.
float ParticleSystem::Random01() {
    // A private generator: particles never disturb the game's own random sequence.
    _rng ^= _rng << 13;
    _rng ^= _rng >> 7;
    _rng ^= _rng << 17;
    return float(_rng >> 40) / float(1ull << 24);
}

void ParticleSystem::Start() {
    // A system that was already played, or that has particles from an earlier Emit, is left as it
    // is.
    if (_playOnAwake && !_playing && _particles.empty()) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

// Resets the clock and the burst but keeps particles in flight, so a restart overlaps the earlier
// ones.
void ParticleSystem::Play() {
    _playing = true;
    _playTime = 0;
    _cycleStart = 0;
    _burstDone = false;
    _rateCarry = 0;
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped, not queued for later. A negative limit counts as
    // zero.
    for (int i = 0; i < count && int(_particles.size()) < std::max(0, _maxParticles); ++i) Spawn(nullptr);
}

void ParticleSystem::Emit(int count, const ParticleEmitParams& params) {
    for (int i = 0; i < count && int(_particles.size()) < std::max(0, _maxParticles); ++i) Spawn(&params);
}

void ParticleSystem::Spawn(const ParticleEmitParams* params) {
    const Transform& t = transform();
    const Quat rotation = params && params->rotation ? *params->rotation : t.rotation();
    const Vec3 origin = params && params->position ? *params->position : t.position();
    // A direction within `_spread` degrees of the up axis, spread evenly over the cap.
    float cosMax = std::cos(std::clamp(_spread, 0.0f, 180.0f) * kPi / 180.0f);
    // Equal steps along the axis cover equal areas of a sphere, so a uniform height gives an even
    // spread; a uniform angle would crowd the axis. A spread of 180 gives cosMax -1 and the whole
    // sphere, 90 gives 0 and the upper half.
    float cz = 1 - Random01() * (1 - cosMax);
    float sz = std::sqrt(std::max(0.0f, 1 - cz * cz));
    float phi = 2 * kPi * Random01();
    Vec3 local(sz * std::cos(phi), cz, sz * std::sin(phi));
    Vec3 dir = rotation * local;
    Vec3 offset(Random01() * 2 - 1, Random01() * 2 - 1, Random01() * 2 - 1);
    // Points of the cube outside the unit sphere are pulled onto its surface, so many particles
    // start right at the radius.
    if (glm::length(offset) > 1) offset = glm::normalize(offset);

    Particle p;
    // The offset is drawn even when it isn't applied, so `applyShape` doesn't shift the random
    // numbers that follow.
    p.position = origin + (params && !params->applyShape ? Vec3(0) : offset * _shapeRadius);
    // Randomness only slows particles: speed 3 with a random part of 0.5 gives 1.5 to 3.
    float speed = _startSpeed * (1 - _startSpeedRandom * Random01());
    p.velocity = dir * speed;
    // Varies the lifetime by 20 percent either way. The floor keeps the division by lifetime in
    // Collect valid.
    p.lifetime = std::max(0.01f, _startLifetime * (0.8f + 0.4f * Random01()));
    p.size = 0.75f + 0.5f * Random01();
    // Draws beyond the basic ones only for the features in use, so that plain systems keep
    // their sequence.
    if (!_colors.empty())
        p.color = _colors[std::min(_colors.size() - 1, std::size_t(Random01() * float(_colors.size())))];
    if (_shape == ParticleShape::Square || _shape == ParticleShape::Star) p.angle = 2 * kPi * Random01();
    if (_rotationSpeed != 0) p.spin = (Random01() * 2 - 1) * _rotationSpeed * kPi / 180.0f;
    _particles.push_back(p);
}

// Emission comes before movement, so new particles already move and age by this whole step.
void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    if (_playing) {
        _playTime += dt;
        float t = _playTime - _startDelay;
        if (t >= 0) {
            if (!_burstDone) {
                Emit(_burstCount);
                _burstDone = true;
            }
            // Carries the fraction of a particle between steps, so low rates still emit. At 10 per
            // second and steps of 0.016 s the carry grows by 0.16; the seventh step reaches 1.12,
            // emits one and keeps 0.12.
            _rateCarry += _rateOverTime * dt;
            int n = int(_rateCarry);
            _rateCarry -= float(n);
            Emit(n);
            // Checked after emission, so even a one-shot system with zero duration fires its burst
            // before it stops.
            if (t - _cycleStart >= _duration) {
                if (_looping) {
                    // Advancing by the duration instead of jumping to `t` keeps the overshoot, so
                    // cycles don't drift. The minimum keeps the start moving when the duration is
                    // zero. The next burst fires in the following step.
                    _cycleStart += std::max(_duration, 1e-3f);
                    _burstDone = false;
                } else {
                    _playing = false;
                }
            }
        }
    }
    Vec3 gravity(0, -9.81f * _gravity, 0);
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        // The factor stops at zero, since a strong drag or a long step would otherwise reverse the
        // motion. Drag 2 over 0.1 s keeps 0.8 of the velocity.
        if (_drag > 0) p.velocity *= std::max(0.0f, 1 - _drag * dt);
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

namespace {

void PushVertex(MeshData& m, const Vec3& position, const Vec2& uv, const Color& c, const Vec3& normal) {
    Vertex v;
    v.position = position;
    v.normal = normal;
    v.uv = uv;
    v.color = {c.r, c.g, c.b, c.a};
    m.vertices.push_back(v);
}

/// The uv that the soft-dot shading reads as distance `d` from the centre (0 solid, 1 gone).
Vec2 SoftUv(float d) {
    // Distance 0 maps to u 0.5, the centre of the dot, and distance 1 to u 1, its edge.
    return {0.5f + 0.5f * d, 0.5f};
}

}  // namespace

void ParticleSystem::AddQuad(MeshData& m, const Particle& p, const DrawContext& ctx, float size,
                             const Color& c) const {
    Vec3 right = ctx.camera.right, up = ctx.camera.up;
    float halfW = size * 0.5f, halfH = size * 0.5f;
    bool solid = _shape == ParticleShape::Square;
    if (solid) {
        // A flat piece turning in the view plane and flipping over as it spins.
        float ca = std::cos(p.angle), sa = std::sin(p.angle);
        Vec3 r2 = right * ca + up * sa, u2 = up * ca - right * sa;
        right = r2;
        up = u2;
        // The width shrinks and grows with the angle to look like tumbling, but never below a
        // fifth, so a piece doesn't vanish edge-on. The size term shifts the phase so that pieces
        // don't flip together.
        halfW *= _aspect * std::max(0.2f, std::fabs(std::cos(p.angle * 1.7f + p.size * 5.0f)));
    }
    Vec3 r = right * halfW, u = up * halfH;
    std::uint32_t base = std::uint32_t(m.vertices.size());
    const Vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // A square gives all four corners the solid centre uv, so it has no soft edge; a dot spans the
    // full uv range.
    for (int k = 0; k < 4; ++k) PushVertex(m, corners[k], solid ? SoftUv(0) : uvs[k], c, -ctx.camera.forward);
    // Front faces are clockwise as seen from the camera.
    m.Triangle(base, base + 3, base + 2);
    m.Triangle(base, base + 2, base + 1);
}

void ParticleSystem::AddStar(MeshData& m, const Particle& p, const DrawContext& ctx, float size,
                             const Color& c) const {
    // A centre and eight rim points: four long tips and four short waists between them.
    const Vec3 right = ctx.camera.right, up = ctx.camera.up;
    std::uint32_t base = std::uint32_t(m.vertices.size());
    PushVertex(m, p.position, SoftUv(0), c, -ctx.camera.forward);
    for (int k = 0; k < 8; ++k) {
        float a = p.angle + float(k) * kPi / 4;
        bool tip = k % 2 == 0;
        float radius = size * 0.5f * (tip ? 1.0f : 0.3f);
        Vec3 at = p.position + (right * std::cos(a) + up * std::sin(a)) * radius;
        PushVertex(m, at, SoftUv(tip ? 0.8f : 0.3f), c, -ctx.camera.forward);
    }
    // The rim runs counter-clockwise from right to up, so the next point comes before the current
    // one to make the front face the camera. The modulo closes the fan: the last triangle joins
    // rim points 7 and 0.
    for (std::uint32_t k = 0; k < 8; ++k) m.Triangle(base, base + 1 + (k + 1) % 8, base + 1 + k);
}

void ParticleSystem::AddRing(MeshData& m, const Particle& p, const DrawContext& ctx, float size,
                             const Color& c) const {
    // Three circles (inner edge, middle, outer edge): solid along the middle, soft to both edges.
    constexpr int kSegments = 32;
    const Vec3 right = ctx.camera.right, up = ctx.camera.up;
    // The band takes 28 percent of the outer radius: size 1 gives radii of 0.36, 0.43 and 0.5.
    const float outer = size * 0.5f, width = outer * 0.28f;
    const float radii[3] = {outer - width, outer - width * 0.5f, outer};
    const float soft[3] = {1.0f, 0.0f, 1.0f};
    std::uint32_t base = std::uint32_t(m.vertices.size());
    for (int k = 0; k < kSegments; ++k) {
        float a = float(k) * 2 * kPi / float(kSegments);
        Vec3 dir = right * std::cos(a) + up * std::sin(a);
        for (int ring = 0; ring < 3; ++ring)
            PushVertex(m, p.position + dir * radii[ring], SoftUv(soft[ring]), c, -ctx.camera.forward);
    }
    for (std::uint32_t k = 0; k < std::uint32_t(kSegments); ++k) {
        // Each segment owns three consecutive vertices, inner to outer; the modulo joins the last
        // segment to the first.
        std::uint32_t a = base + k * 3, b = base + ((k + 1) % kSegments) * 3;
        for (std::uint32_t ring = 0; ring < 2; ++ring) {
            // Clockwise as seen from the camera, like the quads.
            m.Triangle(a + ring, b + ring + 1, a + ring + 1);
            m.Triangle(a + ring, b + ring, b + ring + 1);
        }
    }
}

void ParticleSystem::Collect(DrawContext& ctx) {
    if (_particles.empty()) return;
    auto m = std::make_shared<MeshData>();
    // Vertices per particle, which must match the builders: 32 segments of 3 for a ring, a centre
    // and 8 rim points for a star, 4 corners otherwise.
    std::size_t perParticle = _shape == ParticleShape::Ring ? 96 : _shape == ParticleShape::Star ? 9 : 4;
    m->vertices.reserve(_particles.size() * perParticle);
    for (const Particle& p : _particles) {
        float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        float size =
            _startSize * p.size * (_sizeOverLifetime.empty() ? 1.0f : _sizeOverLifetime.Evaluate(life));
        // The lifetime gradient multiplies the particle's own colour, alpha included. With the
        // default colours a particle is half transparent at half its life.
        Color g = math::Lerp(_startColor, _endColor, life);
        Color c(g.r * p.color.r, g.g * p.color.g, g.b * p.color.b, g.a * p.color.a);
        switch (_shape) {
            case ParticleShape::Star:
                AddStar(*m, p, ctx, size, c);
                break;
            case ParticleShape::Ring:
                AddRing(*m, p, ctx, size, c);
                break;
            default:
                AddQuad(*m, p, ctx, size, c);
                break;
        }
    }
    m->Finish();
    // Particle positions are already in world space, so the matrix is the identity; the object's
    // transform would move them twice.
    DrawItem item = MakeItem(m, Mat4(1), Shading::SoftParticle);
    // The vertices already hold the final colour, so without a material or a `_Color` override the
    // material tint is white.
    if (!sharedMaterial() && !_block.HasColor("_Color")) item.material.color = Color(1, 1, 1, 1);
    item.material.transparent = true;
    item.shading = Shading::SoftParticle;
    item.dynamic = true;
    ctx.Add(std::move(item));
}

}  // namespace engine

// Covers the settings only; live particles, the emission clock and the generator state are not
// included.
void engine::ParticleSystem::fields(engine::Fields& f) {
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
    f("_shape", _shape);
    f("_colors", _colors);
    f("_rotationSpeed", _rotationSpeed);
    f("_aspect", _aspect);
    DrawableFields(f);
}
