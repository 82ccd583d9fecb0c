// PaintMechanic: the player's sausage paints the surface it touches. Set on a solid object
// (a ramp, a floor) with a PaintSurface laid over its face (`Manager`, or the first one on
// the object or below it): every frame, each body part of the player touching the object
// holds a pointer on the screen where it touches, as seen by the main camera, and the
// surface lays paint under that pointer. Bots leave no paint.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"
#include "engine/physics/Collider.h"
#include "engine/render/paint/PaintSurface.h"

class PaintMechanic final : public engine::Component {
public:
    static constexpr const char* TypeName = "PaintMechanic";
    void fields(engine::Fields& f);

    engine::Ref<engine::PaintSurface> Manager;

    /// Body parts touching now.
    std::size_t TouchCount() const { return _touches.size(); }

private:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& c) override { Touch(c); }
    void OnCollisionStay(const engine::Collision& c) override { Touch(c); }
    void OnCollisionExit(const engine::Collision& c) override;
    void Touch(const engine::Collision& c);

    std::vector<std::pair<engine::Ref<engine::Collider>, engine::Vec3>> _touches;  // part, where it touches
};
