/*
 * Draws the launch preview from a fixed pool of dots made once in Awake and reused. On each
 * LateUpdate the sausage is asked for a preview; without one the guide hides, otherwise the lean,
 * the arc, the dots and the eyes are set from it in that order. The dots and the look point both
 * read `_positions`, so the arc must be worked out before them. `_showing` records that the
 * sausage's look has been changed and has to be given back by Hide.
 */
#include "src/player/sausage/SwipeAimView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "src/player/sausage/PlayerController.h"

using engine::Vec3;

void SwipeAimView::Awake() {
    // A sausage set in the data wins; otherwise it is searched for from this object up through its
    // parents.
    if (!_sausage) _sausage = gameObject().GetComponentInParent<PlayerController>();
    MakeDots();
}

void SwipeAimView::MakeDots() {
    // Each dot is a white face over a slightly bigger dark rim, so it reads on any backdrop.
    for (int i = 0; i < _dotCount; ++i) {
        engine::GameObject* dot = engine::GameObject::Create("Aim Dot", gameObject().scene());
        dot->transform().SetParent(&transform(), false);
        auto* rim = dot->AddComponent<engine::MeshRenderer>();
        rim->SetShape({engine::MeshKind::Sphere, Vec3(1.3f, 1.3f, 0.2f), 0, 16});
        rim->SetMaterialAsset(_rimMaterial);
        engine::GameObject* face = engine::GameObject::Create("Face", gameObject().scene());
        face->transform().SetParent(&dot->transform(), false);
        // Lower z is nearer the viewer, so the face is drawn in front of its rim. As a child of
        // the dot it follows the dot's position, scale and visibility.
        face->transform().SetLocalPosition({0, 0, -0.2f});
        auto* faceRenderer = face->AddComponent<engine::MeshRenderer>();
        faceRenderer->SetShape({engine::MeshKind::Sphere, Vec3(1, 1, 0.2f), 0, 16});
        faceRenderer->SetMaterialAsset(_dotMaterial);
        dot->SetActive(false);
        _dots.emplace_back(dot);
    }
    engine::GameObject* look = engine::GameObject::Create("Aim Look Point", gameObject().scene());
    look->transform().SetParent(&transform(), false);
    _lookPoint = look;
}

void SwipeAimView::LateUpdate() {
    PlayerController* sausage = _sausage.Get();
    PlayerController::LaunchPreview preview;
    if (!sausage || !sausage->PreviewLaunch(preview)) {
        Hide();
        return;
    }
    const float strength = preview.aim.Strength();
    const bool live = preview.aim.launches;

    // The body leans towards the drag, most at the grabbed part.
    std::vector<Vec3> lean(sausage->BodyParts().size(), Vec3(0));
    for (std::size_t i = 0; i < lean.size(); ++i) {
        float k = float(std::abs(int(i) - preview.grabbed));
        // The share falls off with distance from the grabbed part: 1 at the part itself, about
        // 0.53 one part away and 0.22 two parts away.
        float share = 1.0f / (1.0f + 0.9f * k * k);
        lean[i] = Vec3(preview.aim.direction, 0) * (_lean * strength * share);
    }
    sausage->SetSkinLean(lean);

    // The arc: the centre of mass in free flight for the first part of the launch, dotted
    // at even steps along the path, so a stronger swipe draws a longer line of dots.
    _positions.clear();
    if (live) {
        Vec3 g = engine::Physics::gravity();
        Vec3 last = preview.centre;
        float along = 0, next = _firstDot;
        const int steps = 160;
        // The path is sampled finely and a dot is dropped when the length walked passes the next
        // mark: 1.6, 2.7, 3.8 units and so on with the default fields. A step adds at most one
        // dot, and the walk ends early once the pool is used up.
        for (int k = 1; k <= steps && int(_positions.size()) < int(_dots.size()); ++k) {
            float t = _flightSeconds * float(k) / float(steps);
            Vec3 p = preview.centre + preview.velocity * t + g * (0.5f * t * t);
            along += glm::length(p - last);
            last = p;
            if (along >= next) {
                _positions.push_back({p.x, p.y, _depth});
                next += _spacing;
            }
        }
    }
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        engine::GameObject* dot = _dots[i].Get();
        if (!dot) continue;
        if (i >= _positions.size()) {
            dot->SetActive(false);
            continue;
        }
        // Dots taper by their place in the whole pool, from full size to half (0.72 to 0.36 by
        // default), so a dot keeps its size as the arc grows. The max avoids dividing by zero with
        // a single dot.
        float size = _dotSize * (1.0f - 0.5f * float(i) / float(std::max<std::size_t>(1, _dots.size() - 1)));
        dot->transform().SetPosition(_positions[i]);
        dot->transform().SetLocalScale(Vec3(size));
        dot->SetActive(true);
    }

    // The eyes look where it is going and open wide with the power.
    if (engine::GameObject* look = _lookPoint.Get()) {
        // Below the dead zone there is no arc, so the eyes look 4 units along the drag instead.
        Vec3 end = _positions.empty() ? preview.centre + Vec3(preview.aim.direction, 0) * 4.0f : _positions.back();
        look->transform().SetPosition({end.x, end.y, 0});
        sausage->SetLookTransform(&look->transform());
    }
    // A swipe that would launch gives 55 to 100 as strength goes from 0 to 1; a weaker one gives a
    // fixed 30.
    sausage->SetAimPupils(live ? 55 + 45 * strength : 30);
    _showing = true;
}

void SwipeAimView::Hide() {
    _positions.clear();
    for (auto& dot : _dots)
        if (dot) dot->SetActive(false);
    // LateUpdate comes here on every frame without a preview, so the sausage is reset only once
    // after a showing; otherwise this would keep overwriting a look set elsewhere.
    if (!_showing) return;
    _showing = false;
    if (PlayerController* sausage = _sausage.Get()) {
        sausage->SetSkinLean({});
        sausage->SetAimPupils(-1);
        // During a near miss the look target is left as it is.
        if (!sausage->IsNearMiss()) sausage->SetLookTransform(sausage->ForkTransform());
    }
}

void SwipeAimView::OnDisable() {
    // LateUpdate does not run while disabled, so the lean and pupils have to be given back here.
    Hide();
}

void SwipeAimView::fields(engine::Fields& f) {
    f("_sausage", _sausage)("_dotCount", _dotCount)("_flightSeconds", _flightSeconds);
    f("_dotSize", _dotSize)("_spacing", _spacing)("_firstDot", _firstDot)("_lean", _lean)("_depth", _depth);
    f("_dotMaterial", _dotMaterial)("_rimMaterial", _rimMaterial);
}
