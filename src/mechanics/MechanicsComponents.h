// Registration of the level mechanics of src/mechanics for scene files.
#pragma once

/// Registers the component types of src/mechanics with the component registry.
void RegisterMechanicsComponents();
