/*
 * Builds its object's position axis by axis in LateUpdate, taking each coordinate from the target
 * or from the settings. Create makes a follower in code, while the field list lets one be set up
 * from data.
 */
#include "src/player/camera/FollowTargetAxis.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

FollowTargetAxis* FollowTargetAxis::Create(engine::Transform* target, const FollowTargetAxisSettings& settings) {
    std::string name = "FollowTargetAxis (" + (target ? target->gameObject().name : std::string()) + ")";
    engine::GameObject* g = engine::GameObject::Create(name);
    if (!g) return nullptr;
    auto* f = g->AddComponent<FollowTargetAxis>();
    f->target = target;
    f->settings = settings;
    return f;
}

void FollowTargetAxis::LateUpdate() {
    engine::Transform* t = target.Get();
    // Without a target the object stays where it last was.
    if (!t) return;
    engine::Vec3 p = t->position();
    // With only followX on and positionY -3, a target at (5, 2, 0) puts the object at (5, -3, 0).
    transform().SetPosition({settings.followX ? p.x : settings.positionX, settings.followY ? p.y : settings.positionY,
                             settings.followZ ? p.z : settings.positionZ});
}

void FollowTargetAxisSettings::fields(engine::Fields& f) {
    f("followX", followX)("positionX", positionX)("followY", followY)("positionY", positionY);
    f("followZ", followZ)("positionZ", positionZ);
}

void FollowTargetAxis::fields(engine::Fields& f) {
    f("target", target);
    settings.fields(f);
}
