// Water: a box trigger that makes every rigid body inside float. A body is pushed up the
// harder the deeper it is (from _minPushingForcce at the surface to _maxPushingForce at
// the bottom point), the push bobs with a noise wave near the surface, and the body's
// velocity is damped each step. The water switches its two renderers (the surface band
// and the tinted volume) between refracting and plain materials, and goes once the level
// is won.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/data/FieldsFwd.h"
#include "engine/physics/BodiesInside.h"
#include "engine/render/Material.h"
#include "src/core/GameEventsListener.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Drawable.h"

/// World-aligned box.
struct WaterBounds {
    engine::Vec3 min{0}, max{0};
};

class Water final : public GameEventsListener {
public:
    static constexpr const char* TypeName = "Water";

    void fields(engine::Fields& f);
    static void methods(engine::Methods<Water>& m);

    /// The volume: the box trigger on this object (found on first use).
    engine::BoxCollider* Borders();
    /// World bounds of the box.
    WaterBounds Bounds();
    engine::Vec3 LeftBorder() { return {Bounds().max.x, 0, 0}; }
    engine::Vec3 RightBorder() { return {Bounds().min.x, 0, 0}; }

    void SetRefraction(bool active);
    /// Pushes and damps the bodies from `startIndex` on (the physics step's work).
    void ApplyForce(int startIndex);
    /// Forgets the body at `index` (one that no longer exists).
    void CleanUp(int index);
    /// 0 at the box's max x, 1 at its min x.
    float XPositionNormalized(float xPosition);
    /// The wave factor at a normalised x: _noizePower × (2 × perlin − 1), moving with game time.
    float PerlinNoize(float xPositionNormalized);
    /// The upward push a body at `position` gets this step.
    float PushAt(const engine::Vec3& position);

    const std::vector<engine::Ref<engine::Rigidbody>>& Bodies() const { return _rigidsList; }
    float NoizeSpeed() const { return _noizeSpeed; }
    float NoizePower() const { return _noizePower; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void GameVictoryEvent(bool isStage) override;

private:
    void Forget(engine::Collider& collider);

    engine::AssetRef<engine::Material> _refractionTM, _refractionFM;
    engine::AssetRef<engine::Material> _noRefractionTM, _noRefractionFM;
    engine::Ref<engine::Drawable> _tmRenderer, _fmRenderer;
    engine::Ref<engine::Transform> _bottomPoint;
    float _dragPower = 4;
    float _maxPushingForce = 10;
    float _minPushingForcce = 3;
    float _noizeSpeed = 1;
    float _noizePower = 1;
    float _startTime = 0;  // game time when the water started: the noise's clock
    std::vector<engine::Ref<engine::Rigidbody>> _rigidsList;
    engine::Ref<engine::BoxCollider> _borders;
    engine::BodiesInside _inside;
};
