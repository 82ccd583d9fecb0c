/*
 * Passes the base collider's fields through, then the vertices and indices.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/data/FieldCodecs.h"

void engine::MeshCollider::fields(engine::Fields& f) {
    Collider::fields(f);
    f("vertices", _vertices);
    f("indices", _indices);
}
