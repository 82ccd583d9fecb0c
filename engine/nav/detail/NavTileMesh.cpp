// NavTileMesh queries (sample, path) and carved obstacles.
#include "engine/nav/detail/NavTileMesh.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/nav/NavAreas.h"

namespace engine::detail {

namespace {
// Longest polygon corridor findPath may return. A longer route is cut off at this length, and
// CalculatePath then reports it as partial.
constexpr int kMaxPathPolys = 512;
// CalculatePath keeps three floats per corner on the stack, 768 in all.
constexpr int kMaxCorners = 256;
}  // namespace

NavTileMesh::~NavTileMesh() = default;

// ---- Tile cache hooks -----------------------------------------------------------------

dtStatus NavTileMesh::PassThroughCompressor::compress(const unsigned char* buffer, const int bufferSize,
                                                      unsigned char* compressed, const int maxCompressedSize,
                                                      int* compressedSize) {
    // Layers are stored uncompressed, so the output needs exactly as many bytes as the input. A
    // smaller buffer is refused rather than overrun.
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, std::size_t(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus NavTileMesh::PassThroughCompressor::decompress(const unsigned char* compressed,
                                                        const int compressedSize, unsigned char* buffer,
                                                        const int maxBufferSize, int* bufferSize) {
    // The reverse copy, with the same check against the size of the receiving buffer.
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, std::size_t(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

void NavTileMesh::AreaToFlags::process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                                       unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        // Layer codes are area + 1 (0 is "nothing here"); anything else is plain walkable.
        int code = polyAreas[i];
        // Code 3 becomes area 2 with flag 1 << 2 = 4. The flag bit has to match the bit of the
        // area mask, because Filter passes the mask straight on as include flags.
        int area = (code >= 1 && code <= NavArea::Count) ? code - 1 : NavArea::Walkable;
        polyAreas[i] = static_cast<unsigned char>(area);
        polyFlags[i] = static_cast<unsigned short>(1u << unsigned(area));
    }
}

// ---- Queries --------------------------------------------------------------------------

dtQueryFilter NavTileMesh::Filter(std::uint32_t areaMask) const {
    dtQueryFilter filter;
    // Polygon flags are 16 bits wide, so only the low half of the mask counts: AllAreas (-1)
    // becomes 0xFFFF, and mask 5 admits areas 0 and 2.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFFu));
    filter.setExcludeFlags(0);
    // Costs are read anew for every query, so a changed area cost applies to the next path without
    // a rebuild.
    for (int a = 0; a < NavArea::Count; ++a) filter.setAreaCost(a, NavAreas::Cost(a));
    return filter;
}

std::optional<NavMeshHit> NavTileMesh::SamplePosition(const Vec3& source, float maxDistance,
                                                      std::uint32_t areaMask) {
    // Written as a negated comparison so that NaN is refused along with negative distances. One
    // NaN or infinite coordinate makes the sum non-finite, so a single test covers all three.
    if (!(maxDistance >= 0) || !std::isfinite(source.x + source.y + source.z)) return std::nullopt;
    const dtQueryFilter filter = Filter(areaMask);
    // A distance of 0 still needs a box with some volume to search; the exact check below then
    // accepts only a point at distance 0.
    const float d = std::max(maxDistance, 1e-3f);
    const float ext[3] = {d, d, d};
    dtPolyRef ref = 0;
    Vec3 nearest;
    // Detour reads and writes three floats from each address, which relies on x, y and z lying
    // next to each other in Vec3. It reports success with a ref of 0 when nothing is in the box,
    // hence the second test.
    if (dtStatusFailed(_query->findNearestPoly(&source.x, ext, &filter, &ref, &nearest.x)) || !ref)
        return std::nullopt;
    const float distance = glm::length(nearest - source);
    // The search box reaches further at its corners than the radius: with maxDistance 2, a point
    // offset by 1.5 on each axis is inside the box but about 2.6 away.
    if (distance > maxDistance) return std::nullopt;
    NavMeshHit hit;
    hit.position = nearest;
    hit.distance = distance;
    unsigned char area = 0;
    _navMesh->getPolyArea(ref, &area);
    hit.area = area;
    return hit;
}

NavMeshPath NavTileMesh::CalculatePath(const Vec3& start, const Vec3& end, std::uint32_t areaMask,
                                       float& startDistance) {
    // Starts out as PathInvalid with no corners, and the status is set only at the very end, so
    // each early return reports an invalid path.
    NavMeshPath path;
    // Stays this large when either end is off the mesh; the real distance is set once both have
    // been found.
    startDistance = 1e30f;
    if (!std::isfinite(start.x + start.y + start.z + end.x + end.y + end.z)) return path;
    const dtQueryFilter filter = Filter(areaMask);
    // The ends must lie on the mesh within about an agent's size.
    const float ext[3] = {2 * _settings.agentRadius + 0.1f, _settings.agentHeight,
                          2 * _settings.agentRadius + 0.1f};
    dtPolyRef startRef = 0, endRef = 0;
    Vec3 from, to;
    if (dtStatusFailed(_query->findNearestPoly(&start.x, ext, &filter, &startRef, &from.x)) || !startRef)
        return path;
    if (dtStatusFailed(_query->findNearestPoly(&end.x, ext, &filter, &endRef, &to.x)) || !endRef) return path;
    // How far the start was moved to get onto the mesh. NavMesh::CalculatePath uses it to choose
    // between surfaces whose paths get equally far.
    startDistance = glm::length(from - start);

    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    // Finds the chain of polygons from start to end. When the end can't be reached, Detour still
    // succeeds and returns the chain to the polygon it found nearest to it.
    dtStatus st = _query->findPath(startRef, endRef, &from.x, &to.x, &filter, polys, &npolys, kMaxPathPolys);
    if (dtStatusFailed(st) || npolys == 0) return path;
    // Running out of search nodes or of room in polys also leaves a usable chain that stops short.
    // The last polygon is compared as well, since only a chain that ends in endRef arrives.
    const bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || dtStatusDetail(st, DT_OUT_OF_NODES) ||
                         dtStatusDetail(st, DT_BUFFER_TOO_SMALL) || polys[npolys - 1] != endRef;
    // The end point lies outside a chain that stops short, so it is pulled onto the last polygon
    // reached; the path then finishes there.
    if (partial) _query->closestPointOnPoly(polys[npolys - 1], &to.x, &to.x, nullptr);

    float corners[kMaxCorners * 3];
    int ncorners = 0;
    // Pulls the route tight through the polygon chain, leaving the start, the turning points and
    // the end.
    st = _query->findStraightPath(&from.x, &to.x, polys, npolys, corners, nullptr, nullptr, &ncorners,
                                  kMaxCorners);
    if (dtStatusFailed(st) || ncorners == 0) return path;
    path.corners.reserve(std::size_t(ncorners));
    for (int i = 0; i < ncorners; ++i)
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return path;
}

// ---- Obstacles ------------------------------------------------------------------------

bool NavTileMesh::AddObstacle(const NavCarveShape& shape, dtObstacleRef& ref) {
    // Widen by the agent: the walkable area was eroded by its radius, the holes must be
    // too. Below the shape, floors an agent could not stand under are cut as well.
    const float r = _settings.agentRadius;
    float bottom =
        shape.center.y - (shape.kind == NavCarveShape::Kind::Box ? shape.halfExtents.y : shape.height * 0.5f);
    float top =
        shape.center.y + (shape.kind == NavCarveShape::Kind::Box ? shape.halfExtents.y : shape.height * 0.5f);
    // A box 2 high centred at y 1, with agent height 2 and climb 0.5, goes from 0..2 to -2..2.5.
    bottom -= _settings.agentHeight;
    top += _settings.agentClimb;
    dtStatus st;
    if (shape.kind == NavCarveShape::Kind::Cylinder) {
        // Cylinders are placed by the centre of their base, so y is the bottom and the full height
        // is passed.
        const float pos[3] = {shape.center.x, bottom, shape.center.z};
        st = _tileCache->addObstacle(pos, shape.radius + r, top - bottom, &ref);
    } else {
        // Boxes are placed by their middle and half sizes: for -2..2.5 that is y 0.25 and half
        // height 2.25. The agent radius is added along the box's own axes, before the yaw turns
        // it.
        const float center[3] = {shape.center.x, (bottom + top) * 0.5f, shape.center.z};
        const float half[3] = {shape.halfExtents.x + r, (top - bottom) * 0.5f, shape.halfExtents.z + r};
        st = _tileCache->addBoxObstacle(center, half, shape.yaw, &ref);
    }
    // Detour reports out of memory when no obstacle slot is free, and buffer too small when its
    // request queue is full. Only the first is logged, and once per mesh, because SyncObstacles
    // tries again every frame.
    if (dtStatusFailed(st)) {
        if (!_reportedFull && dtStatusDetail(st, DT_OUT_OF_MEMORY))
            Log::Warning("nav: " + _owner +
                         ": too many carving obstacles (at most 256); the rest do not carve");
        _reportedFull = _reportedFull || dtStatusDetail(st, DT_OUT_OF_MEMORY);
        return false;  // the request queue is full: tried again next frame
    }
    return true;
}

// Brings the cut holes in line with `carved` in two passes: the first drops holes whose obstacle
// is gone or has changed, the second adds those that are lacking. A moved obstacle goes through
// both, so its old hole is removed and the new one queued in the same call.
void NavTileMesh::SyncObstacles(const std::map<std::uint64_t, NavCarveShape>& carved) {
    for (auto it = _obstacles.begin(); it != _obstacles.end();) {
        auto want = carved.find(it->first);
        bool keep = want != carved.end() && !want->second.MovedFrom(it->second.shape, 0.0f);
        // An entry whose removal failed must stay in the map: it holds the only ref to the old
        // hole, and its presence stops the second pass from cutting another for the same id.
        if (keep || dtStatusFailed(_tileCache->removeObstacle(it->second.ref))) {
            ++it;  // unchanged, or the request queue is full: tried again next frame
        } else {
            it = _obstacles.erase(it);
        }
    }
    for (const auto& [id, shape] : carved) {
        if (_obstacles.count(id)) continue;
        Carved c{shape, 0};
        // Recorded only when the request was accepted, so a refused obstacle is still absent at
        // the next sync and is tried again.
        if (AddObstacle(shape, c.ref)) _obstacles.emplace(id, c);
    }
}

// Each step takes in waiting obstacle requests or rebuilds at most one tile, so maxSteps bounds
// the cost of a call. Returns true once nothing is left to do; false means that work remains or a
// step failed, and a later call carries on.
bool NavTileMesh::Update(int maxSteps) {
    bool upToDate = false;
    for (int i = 0; i < maxSteps && !upToDate; ++i) {
        if (dtStatusFailed(_tileCache->update(0.0f, _navMesh.get(), &upToDate))) {
            Log::Error("nav: " + _owner + ": rebuilding carved tiles failed");
            return false;
        }
    }
    return upToDate;
}

}  // namespace engine::detail
