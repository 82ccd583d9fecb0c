// NavTileMesh: one surface's Recast/Detour state (private to engine/nav: only nav .cpp
// files include this header, so no Detour type reaches game code).
//
// The mesh is a DetourTileCache: the ground is sampled once into compact height layers
// per tile, and a tile's polygons are rebuilt from its layers whenever an obstacle that
// touches it is added or removed. Polygon area = our area index; polygon flags = 1 << area,
// so a query's area mask is Detour's include-flags filter.
//
// Sections: building (NavTileMeshBuild.cpp), queries and obstacles (NavTileMesh.cpp).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavCarveShape.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshQueryTypes.h"

namespace engine::detail {

class NavTileMesh {
public:
    /// Builds a mesh from world-space triangles; null (with a log line naming `owner`)
    /// when nothing walkable comes out or Recast fails.
    static std::unique_ptr<NavTileMesh> Build(const NavGeometry& geometry,
                                              const NavMeshBuildSettings& settings, int defaultArea,
                                              const std::string& owner);
    ~NavTileMesh();
    NavTileMesh(const NavTileMesh&) = delete;
    NavTileMesh& operator=(const NavTileMesh&) = delete;

    const NavMeshBuildSettings& settings() const { return _settings; }

    /// Nearest point within `maxDistance` of `source` on a polygon whose area is in the mask.
    std::optional<NavMeshHit> SamplePosition(const Vec3& source, float maxDistance, std::uint32_t areaMask);
    /// A path of corners; `startDistance` is how far `start` was from the mesh (for
    /// choosing between surfaces).
    NavMeshPath CalculatePath(const Vec3& start, const Vec3& end, std::uint32_t areaMask,
                              float& startDistance);

    /// Makes the carved obstacles exactly `carved` (id -> shape): removes the holes of
    /// ids that are gone or changed, adds the new ones. Tiles are rebuilt by Update.
    void SyncObstacles(const std::map<std::uint64_t, NavCarveShape>& carved);
    /// Rebuilds tiles touched by obstacle changes, at most `maxSteps` tiles; true when
    /// everything is up to date.
    bool Update(int maxSteps);
    /// Number of holes currently requested (added and not removed).
    std::size_t obstacleCount() const { return _obstacles.size(); }

private:
    struct Carved {
        NavCarveShape shape;
        dtObstacleRef ref = 0;
    };
    struct PassThroughCompressor final : dtTileCacheCompressor {
        int maxCompressedSize(const int bufferSize) override { return bufferSize; }
        dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                          const int maxCompressedSize, int* compressedSize) override;
        dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                            const int maxBufferSize, int* bufferSize) override;
    };
    /// Turns the layer's area codes into our areas and flags when a tile is (re)built.
    struct AreaToFlags final : dtTileCacheMeshProcess {
        void process(struct dtNavMeshCreateParams* params, unsigned char* polyAreas,
                     unsigned short* polyFlags) override;
    };
    struct FreeTileCache {
        void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
    };
    struct FreeNavMesh {
        void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    };
    struct FreeQuery {
        void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    };

    NavTileMesh() = default;
    bool AddObstacle(const NavCarveShape& shape, dtObstacleRef& ref);
    dtQueryFilter Filter(std::uint32_t areaMask) const;

    NavMeshBuildSettings _settings;
    std::string _owner;
    // The tile cache keeps pointers to these three: they are declared first so that they
    // outlive it.
    dtTileCacheAlloc _alloc;
    PassThroughCompressor _compressor;
    AreaToFlags _process;
    std::unique_ptr<dtNavMesh, FreeNavMesh> _navMesh;
    std::unique_ptr<dtTileCache, FreeTileCache> _tileCache;
    std::unique_ptr<dtNavMeshQuery, FreeQuery> _query;
    std::map<std::uint64_t, Carved> _obstacles;
    bool _reportedFull = false;
};

/// Area code written into the height layers for a walkable area (0 means "not walkable").
inline unsigned char LayerAreaCode(int area) {
    return static_cast<unsigned char>(area + 1);
}

}  // namespace engine::detail
