/*
 * Places a flattened sphere under the object every LateUpdate, using one downward ray. The ray
 * starts at the middle of a sausage's parts, or at the object's own position when there is no
 * PlayerController above it. The hit distance then drives width, height and opacity together.
 */
#include "src/player/effects/BlobShadow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "src/player/sausage/PlayerController.h"

using engine::Vec3;

void BlobShadow::Awake() {
    _sausage = gameObject().GetComponentInParent<PlayerController>();
    // The blob is its own root object: it must not turn or scale with the body it follows.
    engine::GameObject* blob = engine::GameObject::Create("Blob Shadow", gameObject().scene());
    _renderer = blob->AddComponent<engine::MeshRenderer>();
    _renderer->SetShape({engine::MeshKind::Sphere, Vec3(1, 1, 0.02f), 0, 28});
    _renderer->SetMaterialAsset(_material);
    // Hidden until LateUpdate has found a surface.
    blob->SetActive(false);
    _blob = blob;
}

bool BlobShadow::Shown() const {
    return _blob && _blob->activeSelf();
}

Vec3 BlobShadow::BlobPosition() const {
    return _blob ? _blob->transform().position() : Vec3(0);
}

void BlobShadow::LateUpdate() {
    engine::GameObject* blob = _blob.Get();
    if (!blob) return;
    Vec3 from = transform().position();
    float width = _width;
    if (PlayerController* s = _sausage.Get()) {
        // A sausage measures itself: the span of its parts across the screen.
        if (s->IsDead() || !s->gameObject().activeInHierarchy()) {
            blob->SetActive(false);
            return;
        }
        // Starting the bounds the wrong way round lets the first part set both.
        float lo = 1e9f, hi = -1e9f;
        Vec3 sum(0);
        int n = 0;
        for (const auto& part : s->BodyParts()) {
            if (!part) continue;
            Vec3 p = part->position();
            lo = std::min(lo, p.x), hi = std::max(hi, p.x);
            sum += p, ++n;
        }
        if (n == 0) return;
        from = sum / float(n);
        // The span runs between part centres, so 1.2 is added: parts from x = 1 to x = 4 give a
        // width of 4.2.
        width = (hi - lo) + 1.2f;
    }
    engine::RaycastHit hit;
    // Clears a single bit, so the ray tests every layer but this one.
    int mask = ~(1 << _ignoreLayer);
    bool found = engine::Physics::Raycast(from, Vec3(0, -1, 0), hit, _maxDistance, mask,
                                          engine::QueryTriggerInteraction::Ignore);
    if (!found) {
        blob->SetActive(false);
        return;
    }
    // Runs from 1 at contact to 0 at the maximum distance. A hit at 2.5 of 10 gives 0.75: the blob
    // then has 0.8625 of its width, 0.9 of its height and an alpha of 0.225 with the default 0.3.
    float near = 1.0f - std::clamp(hit.distance / _maxDistance, 0.0f, 1.0f);
    _shownWidth = width * (0.45f + 0.55f * near);
    blob->transform().SetPosition({from.x, hit.point.y - _height * 0.32f, _surfaceZ});
    blob->transform().SetLocalScale({_shownWidth, _height * (0.6f + 0.4f * near), 1});
    engine::Color c = _renderer->sharedMaterial() ? _renderer->sharedMaterial()->color : engine::Color(0, 0, 0, 1);
    // Only the alpha is replaced, in a local copy of the material's colour.
    c.a = _alpha * near;
    _renderer->SetColor("_Color", c);
    blob->SetActive(true);
}

void BlobShadow::OnDisable() {
    // The blob is a separate root object, so it would stay visible if it were not hidden here.
    if (_blob) _blob->SetActive(false);
}

void BlobShadow::fields(engine::Fields& f) {
    f("_width", _width)("_height", _height)("_maxDistance", _maxDistance)("_alpha", _alpha);
    f("_surfaceZ", _surfaceZ)("_ignoreLayer", _ignoreLayer)("_material", _material);
}
