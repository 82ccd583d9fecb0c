// ParticleSystem: emission, simulation and the camera-facing quads of the particles.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
}

float ParticleSystem::Random01() {
    // A private generator: particles never disturb the game's own random sequence.
    _rng ^= _rng << 13;
    _rng ^= _rng >> 7;
    _rng ^= _rng << 17;
    return float(_rng >> 40) / float(1ull << 24);
}

void ParticleSystem::Start() {
    if (_playOnAwake && !_playing && _particles.empty()) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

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
    for (int i = 0; i < count && int(_particles.size()) < std::max(0, _maxParticles); ++i) Spawn();
}

void ParticleSystem::Spawn() {
    const Transform& t = transform();
    // A direction within `_spread` degrees of the object's up axis, spread evenly over the cap.
    float cosMax = std::cos(std::clamp(_spread, 0.0f, 180.0f) * kPi / 180.0f);
    float cz = 1 - Random01() * (1 - cosMax);
    float sz = std::sqrt(std::max(0.0f, 1 - cz * cz));
    float phi = 2 * kPi * Random01();
    Vec3 local(sz * std::cos(phi), cz, sz * std::sin(phi));
    Vec3 dir = t.rotation() * local;
    Vec3 offset(Random01() * 2 - 1, Random01() * 2 - 1, Random01() * 2 - 1);
    if (glm::length(offset) > 1) offset = glm::normalize(offset);

    Particle p;
    p.position = t.position() + offset * _shapeRadius;
    float speed = _startSpeed * (1 - _startSpeedRandom * Random01());
    p.velocity = dir * speed;
    p.lifetime = std::max(0.01f, _startLifetime * (0.8f + 0.4f * Random01()));
    p.size = 0.75f + 0.5f * Random01();
    _particles.push_back(p);
}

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
            _rateCarry += _rateOverTime * dt;
            int n = int(_rateCarry);
            _rateCarry -= float(n);
            Emit(n);
            if (t - _cycleStart >= _duration) {
                if (_looping) {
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
        if (_drag > 0) p.velocity *= std::max(0.0f, 1 - _drag * dt);
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Collect(DrawContext& ctx) {
    if (_particles.empty()) return;
    auto m = std::make_shared<MeshData>();
    m->vertices.reserve(_particles.size() * 4);
    m->indices.reserve(_particles.size() * 6);
    const Vec3 right = ctx.camera.right, up = ctx.camera.up;
    for (const Particle& p : _particles) {
        float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        float size =
            _startSize * p.size * (_sizeOverLifetime.empty() ? 1.0f : _sizeOverLifetime.Evaluate(life));
        Color c = math::Lerp(_startColor, _endColor, life);
        Vec3 r = right * (size * 0.5f), u = up * (size * 0.5f);
        std::uint32_t base = std::uint32_t(m->vertices.size());
        const Vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u,
                                 p.position - r + u};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) {
            Vertex v;
            v.position = corners[k];
            v.normal = -ctx.camera.forward;
            v.uv = uvs[k];
            v.color = {c.r, c.g, c.b, c.a};
            m->vertices.push_back(v);
        }
        // Front faces are clockwise as seen from the camera.
        m->Triangle(base, base + 3, base + 2);
        m->Triangle(base, base + 2, base + 1);
    }
    m->Finish();
    DrawItem item = MakeItem(m, Mat4(1), Shading::SoftParticle);
    if (!sharedMaterial() && !_block.HasColor("_Color")) item.material.color = Color(1, 1, 1, 1);
    item.material.transparent = true;
    item.shading = Shading::SoftParticle;
    item.dynamic = true;
    ctx.Add(std::move(item));
}

}  // namespace engine
