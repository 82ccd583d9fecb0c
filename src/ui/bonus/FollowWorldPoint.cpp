/*
 * Places the rectangle in LateUpdate, so movement made in Update is already included.
 */
#include "src/ui/bonus/FollowWorldPoint.h"

#include "engine/data/FieldCodecs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void FollowWorldPoint::LateUpdate() {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    engine::Camera* camera = engine::Camera::main();
    if (!rect || !camera || !_target) return;
    const engine::Vec3 p = camera->WorldToScreenPoint(_target->position() + _offset);
    // Screen pixels divided by the canvas scale give canvas units: at scale 2, pixel 300 becomes
    // 150.
    const float scale = rect->canvas() ? rect->canvas()->scaleFactor() : 1.0f;
    rect->SetAnchoredPosition(engine::Vec2(p.x, p.y) / (scale > 0 ? scale : 1.0f));
}

void FollowWorldPoint::fields(engine::Fields& f) { f("_target", _target)("_offset", _offset); }
