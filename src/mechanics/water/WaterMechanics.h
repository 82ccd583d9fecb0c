// Registers the water's components (the volume that floats bodies and its look).
#pragma once

void RegisterWaterMechanics();
