/*
 * Passes a fixed joint's settings through the base joint's field list.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/data/FieldCodecs.h"

void engine::FixedJoint::fields(engine::Fields& f) { Joint::fields(f); }
