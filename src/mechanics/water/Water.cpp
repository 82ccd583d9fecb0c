/*
 * Pushes the bodies inside a trigger volume upwards, harder the deeper they are, and slows them.
 * Trigger events feed two records: `_inside` tracks colliders and `_rigidsList` holds each body
 * once, in order of entry. Each physics step ApplyForce walks that list, asking PushAt for the
 * force, which is shaped near the surface by a noise wave. Bounds supplies the surface and the
 * width from the box collider, so the water may move while it works.
 */
#include "src/mechanics/water/Water.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/noise.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Drawable.h"
#include "src/core/Debug.h"

using engine::Vec3;

void Water::Awake() {
    GameEventsListener::Awake();
    // A collider that `_inside` reports as lost is treated like one that left, so its body does
    // not linger in the list.
    _inside.Lost.Subscribe(this, [this](engine::Collider& c) { Forget(c); });
}

void Water::Start() {
    SetRefraction(true);
    _startTime = engine::Time::time();
}

engine::BoxCollider* Water::Borders() {
    // Looked up on first use and then kept; while there is no box, each call searches again.
    if (!_borders.Get()) _borders = gameObject().GetComponent<engine::BoxCollider>();
    return _borders.Get();
}

WaterBounds Water::Bounds() {
    WaterBounds b{transform().position(), transform().position()};
    engine::BoxCollider* box = Borders();
    if (!box) return b;
    const Vec3 half = box->size() * 0.5f;
    b.min = Vec3(1e30f);
    b.max = Vec3(-1e30f);
    // The three bits of the index choose the signs: corner 5 (binary 101) is +x, -y, +z. All eight
    // corners are transformed because under rotation any of them may be the extreme one, so the
    // result encloses the turned box.
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 local = box->center() + Vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                          corner & 4 ? half.z : -half.z);
        Vec3 world = transform().TransformPoint(local);
        b.min = glm::min(b.min, world);
        b.max = glm::max(b.max, world);
    }
    return b;
}

void Water::SetRefraction(bool active) {
    Debug::LogFormat("Set refraction: {0}", active);
    if (engine::Drawable* fm = _fmRenderer.Get()) fm->SetSharedMaterial(active ? _refractionFM.Get() : _noRefractionFM.Get());
    if (engine::Drawable* tm = _tmRenderer.Get()) tm->SetSharedMaterial(active ? _refractionTM.Get() : _noRefractionTM.Get());
}

void Water::OnTriggerEnter(engine::Collider& other) {
    if (!_inside.Enter(other)) return;
    engine::Rigidbody* body = other.attachedRigidbody();
    if (!body) return;
    // A body with several colliders enters several times but must be listed once, or it would be
    // pushed several times per step.
    for (const auto& b : _rigidsList)
        if (b.Get() == body) return;
    _rigidsList.push_back(body);
}

void Water::OnTriggerExit(engine::Collider& other) {
    if (_inside.Exit(other)) Forget(other);
}

void Water::Forget(engine::Collider&) {
    // A body leaves with its last collider inside; the list keeps its order of entry.
    std::vector<engine::Rigidbody*> inside = _inside.Bodies();
    // The collider must already be out of `_inside` when this runs, since whoever is still listed
    // there stays. References to destroyed bodies are kept here and removed by ApplyForce.
    std::erase_if(_rigidsList, [&](const engine::Ref<engine::Rigidbody>& b) {
        return b.Get() && std::find(inside.begin(), inside.end(), b.Get()) == inside.end();
    });
}

void Water::FixedUpdate() { ApplyForce(0); }

void Water::CleanUp(int index) {
    if (index >= 0 && index < int(_rigidsList.size())) _rigidsList.erase(_rigidsList.begin() + index);
}

void Water::ApplyForce(int startIndex) {
    const float damping = std::clamp(engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    for (int i = std::max(startIndex, 0); i < int(_rigidsList.size());) {
        engine::Rigidbody* body = _rigidsList[i].Get();
        if (!body) {
            CleanUp(i);  // the walk goes on at the same index
            continue;
        }
        body->AddForce(Vec3(0, PushAt(body->position()), 0), engine::ForceMode::Force);
        // Kinematic bodies are moved by the level: the water does not slow them.
        if (!body->isKinematic() && _dragPower != 0) {
            Vec3 v = body->velocity();
            // With `_dragPower` 2 and a step of 0.02 s, the velocity moves 2% of the way to its
            // half, so it becomes 0.99 v. A power of 1 changes nothing, and one between 0 and 1
            // speeds the body up.
            body->SetVelocity(engine::math::Lerp(v, v / _dragPower, damping));
        }
        ++i;
    }
}

float Water::PushAt(const Vec3& position) {
    const float top = Bounds().max.y;
    const float bottom = _bottomPoint.Get() ? _bottomPoint->position().y : Bounds().min.y;
    // A bottom point at the surface makes the whole volume "the bottom".
    const float span = bottom - top;
    // Both differences are negative below the surface, so depth runs from 0 at the top to 1 at the
    // bottom. With top 10, bottom 6 and y 9 it is -1 / -4 = 0.25; forces from 2 to 10 then give a
    // push of 4.
    float depth = std::abs(span) > 1e-5f ? std::clamp((position.y - top) / span, 0.0f, 1.0f)
                                         : (position.y < top ? 1.0f : 0.0f);
    // `_noizePower` is both the thickness of the surface layer and the largest size of the factor.
    // The factor can be negative, which takes the push below the minimum when the maximum is the
    // larger force. At or above the surface depth is already 0, so the wave has no effect there.
    if (position.y > top - _noizePower) depth *= PerlinNoize(XPositionNormalized(position.x));
    return _minPushingForcce + (_maxPushingForce - _minPushingForcce) * depth;
}

float Water::XPositionNormalized(float xPosition) {
    WaterBounds b = Bounds();
    const float width = b.min.x - b.max.x;
    if (std::abs(width) < 1e-5f) return 0;
    // Runs from 0 at the largest x to 1 at the smallest: for water from 0 to 10, x = 8 gives -2 /
    // -10 = 0.2.
    return std::clamp((xPosition - b.max.x) / width, 0.0f, 1.0f);
}

float Water::PerlinNoize(float xPositionNormalized) {
    // glm's 2D Perlin noise lies in about -1..1; as 0..1 noise it is (n + 1) / 2. The noise runs
    // on the water's own clock, so the surface bobs the same however long the game ran before.
    const float t = engine::Time::time() - _startTime;
    // Position multiplies time, so the wave runs faster towards the smallest x and stands still at
    // the largest, where the sample point stays at 0.
    const float n = glm::perlin(glm::vec2(t * _noizeSpeed * xPositionNormalized, 0.0f));
    const float noise01 = std::clamp(0.5f * (n + 1), 0.0f, 1.0f);
    // Maps 0..1 back to a signed wave: n = 0.5 gives 0.75 and then half of `_noizePower`.
    return _noizePower * (2 * noise01 - 1);
}

void Water::GameVictoryEvent(bool isStage) {
    GameEventsListener::GameVictoryEvent(isStage);
    // The water is switched off on any victory, whatever `isStage` says, after the base class has
    // handled the event.
    gameObject().SetActive(false);
}

void Water::fields(engine::Fields& f) {
    f("_refractionTM", _refractionTM)("_refractionFM", _refractionFM);
    f("_noRefractionTM", _noRefractionTM)("_noRefractionFM", _noRefractionFM);
    f("_tmRenderer", _tmRenderer)("_fmRenderer", _fmRenderer)("_bottomPoint", _bottomPoint);
    f("_dragPower", _dragPower)("_maxPushingForce", _maxPushingForce)("_minPushingForcce", _minPushingForcce);
    f("_noizeSpeed", _noizeSpeed)("_noizePower", _noizePower);
}

void Water::methods(engine::Methods<Water>& m) { m("SetRefraction", &Water::SetRefraction); }
