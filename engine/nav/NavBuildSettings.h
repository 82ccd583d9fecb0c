// NavMeshBuildSettings: the agent a surface is built for (its size and what it can
// climb) and how finely the ground is sampled. Settings live in one process-wide table;
// id 0 is the default agent.
#pragma once

namespace engine {

struct NavMeshBuildSettings {
    int agentTypeID = 0;
    float agentRadius = 0.5f;  // the mesh keeps this far from walls and obstacles
    float agentHeight = 2.0f;  // clearance needed overhead
    float agentSlope = 45.0f;  // steepest walkable slope, degrees
    float agentClimb = 0.4f;   // tallest step walked up
    float voxelSize = 0;       // horizontal sampling step; 0 = agentRadius / 3
    int tileSize = 48;         // voxels along a tile's side (tiles are rebuilt when carved)

    /// The horizontal sampling step in use.
    float CellSize() const { return voxelSize > 0 ? voxelSize : agentRadius / 3.0f; }
    /// The vertical sampling step in use (half the horizontal one).
    float CellHeight() const { return CellSize() * 0.5f; }
};

}  // namespace engine
