/*
 * Lists the box's own fields after those of the base collider.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/data/FieldCodecs.h"

void engine::BoxCollider::fields(engine::Fields& f) {
    Collider::fields(f);
    f("center", _center);
    f("size", _size);
}
