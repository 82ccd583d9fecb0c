// Building a NavTileMesh: world triangles -> Recast height layers per tile -> tile cache
// -> Detour polygons. The steps follow Recast's own tiled, obstacle-ready pipeline:
//   1. mark each triangle walkable (with its area) or not by its slope;
//   2. per tile, rasterise, drop spans too low to stand in or climb, erode by the agent's
//      radius, and split the columns into height layers (one per floor level);
//   3. store the layers in the tile cache and build each tile's polygons from them.
#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/detail/NavTileMesh.h"

namespace engine::detail {

namespace {

// Also multiplies the tile slots reserved in Build, so raising it shrinks the largest surface that
// fits: at 8 layers, 16384 slots cover 2048 ground tiles.
constexpr int kMaxLayersPerTile = 8;  // floors stacked over one tile
constexpr int kMaxObstacles = 256;
// Size of the node pool shared by the searches of one query object; a search that runs out of
// nodes can only give a partial path.
constexpr int kQueryNodes = 4096;

// Smallest power of two not below v, found by doubling: 96 gives 128, 128 stays 128, and 0 or 1
// gives 1.
unsigned int NextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Floor of the base-2 logarithm, counted as right shifts until v is zero. It is exact for the
// powers of two that NextPow2 returns: 128 gives 7.
unsigned int Log2(unsigned int v) {
    unsigned int r = 0;
    while (v >>= 1) ++r;
    return r;
}

struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetDeleter {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

/// Area codes per triangle: LayerAreaCode(area) when walkable, RC_NULL_AREA when the
/// area is "Not Walkable" or the slope is too steep. Either winding counts as up.
std::vector<unsigned char> TriangleAreaCodes(const NavGeometry& g, int defaultArea, float maxSlopeDegrees) {
    // A unit normal's vertical part is the cosine of the slope, so a limit of 45 degrees needs at
    // least 0.707. The clamp below 90 keeps the threshold above zero; at zero, vertical walls
    // would count as walkable.
    const float minUp = std::cos(glm::radians(std::clamp(maxSlopeDegrees, 0.0f, 89.9f)));
    const auto& v = g.vertices();
    const auto& idx = g.indices();
    std::vector<unsigned char> codes(g.triangleCount(), RC_NULL_AREA);
    for (std::size_t t = 0; t < codes.size(); ++t) {
        int area = g.areas()[t] == NavGeometry::DefaultArea ? defaultArea : g.areas()[t];
        // Skipped triangles keep RC_NULL_AREA from the vector's initial fill, so an out-of-range
        // area index ends up unwalkable and never reaches LayerAreaCode.
        if (area < 0 || area >= NavArea::Count || area == NavArea::NotWalkable) continue;
        auto at = [&](int k) {
            std::size_t i = std::size_t(idx[t * 3 + std::size_t(k)]) * 3;
            return Vec3(v[i], v[i + 1], v[i + 2]);
        };
        // The cross product of two edges is perpendicular to the triangle; its sign depends on the
        // winding, which is why the test below takes the absolute value of y.
        Vec3 n = glm::cross(at(1) - at(0), at(2) - at(0));
        float len = glm::length(n);
        if (len <= 1e-12f) continue;  // degenerate
        // With a 45 degree limit, a 30 degree slope gives 0.866 and passes, while a 60 degree one
        // gives 0.5 and stays unwalkable.
        if (std::abs(n.y) / len >= minUp) codes[t] = LayerAreaCode(area);
    }
    return codes;
}

// Holds references, so the geometry and the codes must outlive it; in Build both last until the
// tile loop is done.
struct TileInput {
    const NavGeometry& geometry;
    const std::vector<unsigned char>& codes;
    rcConfig cfg;  // shared part; per tile the bounds are set
};

/// Rasterises one tile and stores its height layers in the tile cache; returns false on
/// a Recast failure.
bool BuildTileLayers(rcContext& ctx, const TileInput& in, int tx, int ty, const float* orig,
                     dtTileCache& cache, dtTileCacheCompressor& comp) {
    rcConfig cfg = in.cfg;
    const float tileWorld = float(cfg.tileSize) * cfg.cs;
    // The tile's bounds are widened by the border on each side, which lets the filters and the
    // erosion see the neighbouring ground. With 64 cells of 0.25 and a border of 6, tile 1 starts
    // at 16 - 1.5 = 14.5 from the origin. The y bounds stay those of the whole geometry.
    cfg.bmin[0] = orig[0] + float(tx) * tileWorld - float(cfg.borderSize) * cfg.cs;
    cfg.bmin[2] = orig[2] + float(ty) * tileWorld - float(cfg.borderSize) * cfg.cs;
    cfg.bmax[0] = orig[0] + float(tx + 1) * tileWorld + float(cfg.borderSize) * cfg.cs;
    cfg.bmax[2] = orig[2] + float(ty + 1) * tileWorld + float(cfg.borderSize) * cfg.cs;

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;

    // Only the triangles whose bounds reach into this tile (with its border).
    const auto& v = in.geometry.vertices();
    const auto& idx = in.geometry.indices();
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (std::size_t t = 0; t < in.codes.size(); ++t) {
        float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f;
        for (int k = 0; k < 3; ++k) {
            std::size_t i = std::size_t(idx[t * 3 + std::size_t(k)]) * 3;
            minX = std::min(minX, v[i]);
            maxX = std::max(maxX, v[i]);
            minZ = std::min(minZ, v[i + 2]);
            maxZ = std::max(maxZ, v[i + 2]);
        }
        if (maxX < cfg.bmin[0] || minX > cfg.bmax[0] || maxZ < cfg.bmin[2] || minZ > cfg.bmax[2]) continue;
        // Unwalkable triangles are kept too: they still fill space, so they block headroom and
        // keep walls in the heightfield.
        tris.insert(tris.end(), {idx[t * 3], idx[t * 3 + 1], idx[t * 3 + 2]});
        areas.push_back(in.codes[t]);
    }
    // A tile with no ground is not a failure; it just stores no layers.
    if (tris.empty()) return true;
    // The last argument is the height difference, in cells, within which merging spans keep the
    // walkable area over the unwalkable one.
    if (!rcRasterizeTriangles(&ctx, v.data(), int(v.size() / 3), tris.data(), areas.data(), int(areas.size()),
                              *solid, cfg.walkableClimb))
        return false;

    // The order matters: this first makes low obstacles within climbing reach walkable, such as
    // kerbs and steps, and the next two filters then remove ledges and spans without enough
    // headroom from that result.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return false;
    // The compact heightfield holds all that the later steps need, so the larger span data is
    // released early to lower peak memory.
    solid.reset();
    // Pulls walkable ground back by the agent's radius, so that a path for a point keeps the whole
    // agent clear of walls. It runs while the border is still present; otherwise tile seams would
    // be eroded like real edges.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return false;

    std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter> lset(rcAllocHeightfieldLayerSet());
    // Splits overlapping floors into separate layers and cuts the border off again, so a layer
    // spans only the tile's own cells.
    if (!lset || !rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *lset))
        return false;

    for (int i = 0; i < std::min(lset->nlayers, kMaxLayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = lset->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = ty;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // These narrowings fit because Build clamps tileSize to at most 128 cells, below the 255
        // an unsigned char can hold.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&comp, &header, layer.heights, layer.areas, layer.cons,
                                                 &data, &dataSize)))
            return false;
        // The cache owns the data from here on (freed with the tile).
        if (dtStatusFailed(cache.addTile(data, dataSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            // When addTile fails, ownership has not passed to the cache, so the buffer is released
            // here with Detour's own allocator.
            dtFree(data);
            return false;
        }
    }
    return true;
}

}  // namespace

// Runs in dependency order: settings to cell units, tile grid, empty cache and mesh, layers,
// polygons, then the query. Each early return destroys the partly built mesh through its
// unique_ptr.
std::unique_ptr<NavTileMesh> NavTileMesh::Build(const NavGeometry& geometry,
                                                const NavMeshBuildSettings& settings, int defaultArea,
                                                const std::string& owner) {
    Vec3 bmin, bmax;
    if (!geometry.Bounds(bmin, bmax)) {
        Log::Warning("nav: " + owner + " found no geometry to build from");
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<NavTileMesh> mesh(new NavTileMesh());
    mesh->_settings = settings;
    mesh->_owner = owner;

    // Only this working copy is clamped; settings() keeps returning the values the caller passed
    // in.
    NavMeshBuildSettings s = settings;
    s.agentRadius = std::max(s.agentRadius, 0.0f);
    s.agentHeight = std::max(s.agentHeight, 0.01f);
    s.agentClimb = std::max(s.agentClimb, 0.0f);
    s.tileSize = std::clamp(s.tileSize, 16, 128);
    const float cs = std::max(s.CellSize(), 0.01f);
    const float ch = std::max(s.CellHeight(), 0.005f);

    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Rounding goes against the agent: height and radius up, climb down. With 0.2 cells, a height
    // of 1.9 becomes 10 cells, a climb of 0.5 becomes 2 and a radius of 0.5 becomes 3.
    cfg.walkableHeight = int(std::ceil(s.agentHeight / ch));
    cfg.walkableClimb = int(std::floor(s.agentClimb / ch));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / cs));
    cfg.maxEdgeLen = int(12.0f / cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileSize;
    // Erosion reaches walkableRadius cells inward, so the border must be at least that wide; three
    // more cells are added as padding. A radius of 3 gives a border of 6, and a 64-cell tile is
    // then rasterised as 76 by 76.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.bmin[1] = bmin.y;
    cfg.bmax[1] = bmax.y;

    // At least one cell, so that geometry with no extent along an axis still gets a tile.
    const int gridW = std::max(1, int(std::ceil((bmax.x - bmin.x) / cs)));
    const int gridH = std::max(1, int(std::ceil((bmax.z - bmin.z) / cs)));
    // Division rounded up: 100 cells in tiles of 64 give (100 + 63) / 64 = 2 tiles.
    const int tw = (gridW + cfg.tileSize - 1) / cfg.tileSize;
    const int th = (gridH + cfg.tileSize - 1) / cfg.tileSize;
    // Detour addresses tiles by whole bits, hence the power of two: 3 by 4 tiles with 8 layers
    // need 96 slots and get 128, which is 7 bits.
    const unsigned int tileSlots = NextPow2(unsigned(tw * th * kMaxLayersPerTile));
    const unsigned int tileBits = std::min(Log2(tileSlots), 14u);
    if (tileSlots > (1u << 14)) {
        Log::Error("nav: " + owner + " is too large to build (" + std::to_string(tw) + "x" +
                   std::to_string(th) + " tiles); raise voxelSize or tileSize");
        return nullptr;
    }
    const float orig[3] = {bmin.x, bmin.y, bmin.z};

    dtTileCacheParams tcp{};
    dtVcopy(tcp.orig, orig);
    tcp.cs = cs;
    tcp.ch = ch;
    tcp.width = cfg.tileSize;
    tcp.height = cfg.tileSize;
    // The tile cache takes the agent's sizes in world units, unlike the cell counts in cfg.
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    tcp.walkableClimb = s.agentClimb;
    tcp.maxSimplificationError = cfg.maxSimplificationError;
    tcp.maxTiles = tw * th * kMaxLayersPerTile;
    tcp.maxObstacles = kMaxObstacles;
    // The cache keeps the addresses of the mesh's allocator, compressor and process members. They
    // stay valid after the return because the mesh lives on the heap and only its pointer moves.
    mesh->_tileCache.reset(dtAllocTileCache());
    if (!mesh->_tileCache ||
        dtStatusFailed(mesh->_tileCache->init(&tcp, &mesh->_alloc, &mesh->_compressor, &mesh->_process))) {
        Log::Error("nav: " + owner + ": could not set up the tile cache");
        return nullptr;
    }

    dtNavMeshParams nmp{};
    dtVcopy(nmp.orig, orig);
    nmp.tileWidth = float(cfg.tileSize) * cs;
    nmp.tileHeight = float(cfg.tileSize) * cs;
    nmp.maxTiles = int(tileSlots);
    // Tile and polygon indices share 22 bits of Detour's default 32-bit reference, leaving 10 for
    // the salt that detects stale references. With 7 tile bits a tile may hold 2^15 = 32768
    // polygons; at the limit of 14 bits, 256.
    nmp.maxPolys = int(1u << (22 - tileBits));
    mesh->_navMesh.reset(dtAllocNavMesh());
    if (!mesh->_navMesh || dtStatusFailed(mesh->_navMesh->init(&nmp))) {
        Log::Error("nav: " + owner + ": could not set up the navigation mesh");
        return nullptr;
    }

    const std::vector<unsigned char> codes = TriangleAreaCodes(geometry, defaultArea, s.agentSlope);
    rcContext ctx(false);
    TileInput input{geometry, codes, cfg};
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw; ++tx)
            if (!BuildTileLayers(ctx, input, tx, ty, orig, *mesh->_tileCache, mesh->_compressor)) {
                Log::Error("nav: " + owner + ": Recast failed on tile " + std::to_string(tx) + "," +
                           std::to_string(ty));
                return nullptr;
            }
    // Needs the layers stored by the loop above: each call turns all the layers cached at one grid
    // position into navigation mesh tiles.
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw; ++tx) mesh->_tileCache->buildNavMeshTilesAt(tx, ty, mesh->_navMesh.get());

    int polys = 0;
    const dtNavMesh& nav = *mesh->_navMesh;
    // The slots include unused ones, which have no header and must be skipped.
    for (int i = 0; i < nav.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = nav.getTile(i); tile && tile->header) polys += tile->header->polyCount;
    if (polys == 0) {
        Log::Warning("nav: " + owner + ": nothing walkable in " + std::to_string(geometry.triangleCount()) +
                     " triangle(s)");
        return nullptr;
    }

    mesh->_query.reset(dtAllocNavMeshQuery());
    if (!mesh->_query || dtStatusFailed(mesh->_query->init(mesh->_navMesh.get(), kQueryNodes))) {
        Log::Error("nav: " + owner + ": could not set up queries");
        return nullptr;
    }
    Log::Info("nav: " + owner + " built: " + std::to_string(tw * th) + " tile(s), " + std::to_string(polys) +
              " polygon(s)");
    return mesh;
}

}  // namespace engine::detail
