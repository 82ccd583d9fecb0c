// The switches, sequences and movers that level authors place in level scenes.
#pragma once

/// Registers the button, sequence, rotation and bubble components with the scene loader.
void RegisterSwitchMechanics();
