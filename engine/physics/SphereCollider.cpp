/*
 * Hands the shared collider fields, then centre and radius, to `f`.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/data/FieldCodecs.h"

void engine::SphereCollider::fields(engine::Fields& f) {
    Collider::fields(f);
    f("center", _center);
    f("radius", _radius);
}
