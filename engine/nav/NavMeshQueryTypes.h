// Results of navigation queries: a sampled point and a path of corners.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A point on a navigation mesh found by NavMesh::SamplePosition.
struct NavMeshHit {
    Vec3 position{0, 0, 0};
    float distance = 0;  // from the point asked about
    int area = 0;        // area of the polygon hit
};

enum class NavMeshPathStatus {
    PathComplete,  // reaches the end point
    PathPartial,   // ends at the reachable point nearest the end
    PathInvalid,   // no path: start or end is off every mesh
};

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vec3> corners;  // start, the turns, then the end (empty when invalid)
};

}  // namespace engine
