// Box geometry for the navigation builder.
#include "engine/nav/NavBoxSource.h"

#include "engine/core/Transform.h"

namespace engine {

void NavBoxSource::CollectGeometry(NavGeometry& out) const {
    out.AddBox(transform().localToWorldMatrix(), _center, _size, _area);
}

}  // namespace engine
