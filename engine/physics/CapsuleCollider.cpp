/*
 * Lists the capsule's centre, radius, height and axis after the base collider's fields.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/data/FieldCodecs.h"

void engine::CapsuleCollider::fields(engine::Fields& f) {
    Collider::fields(f);
    f("center", _center);
    f("radius", _radius);
    f("height", _height);
    f("direction", _direction);
}
