// Box geometry for the navigation builder.
#include "engine/nav/NavBoxSource.h"

#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

namespace engine {

void NavBoxSource::CollectGeometry(NavGeometry& out) const {
    out.AddBox(transform().localToWorldMatrix(), _center, _size, _area);
}

}  // namespace engine

void engine::NavBoxSource::fields(engine::Fields& f) { f("center", _center)("size", _size)("area", _area); }
