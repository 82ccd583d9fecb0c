// PortalTurn: how a pair of portals turns what goes through. Whatever goes into the entry
// (along its facing turned backwards) comes out along the exit's facing: one rotation, the
// same for positions and velocities, so a chain keeps its shape and its motion. Portals
// stand in the play plane, so the turn is about the view axis; a portal that faces along
// the view axis turns the shortest way instead.
#pragma once

#include "engine/core/Math.h"

namespace PortalTurn {

/// The rotation that takes the direction into the entry (-entryFacing) to exitFacing.
engine::Quat Between(const engine::Vec3& entryFacing, const engine::Vec3& exitFacing);

/// What a body leaves the exit with: the midpoint between the exit's unit facing and its
/// turned velocity (a body always leaves outwards, at about half its speed: a velocity
/// heading back into the exit has its part across the face turned outwards), no longer
/// than maxVelocity unless that is 0.
engine::Vec3 ExitVelocity(const engine::Vec3& turnedVelocity, const engine::Vec3& exitFacing, float maxVelocity);

/// `offset` without its part along `facing` (unit): where along the portal's face it lies.
engine::Vec3 AlongFace(const engine::Vec3& offset, const engine::Vec3& facing);

}  // namespace PortalTurn
