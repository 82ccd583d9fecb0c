// Registers the hazards and breakables: bombs, homing bombs, near-miss markers, breakables
// and the rope cutter (the death object and the spinner register with the first mechanics).
#pragma once

void RegisterHazardMechanics();
