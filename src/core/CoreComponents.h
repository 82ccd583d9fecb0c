// Registration of the boot components, delayed calls and the physics layers of src/core for scene files.
#pragma once

/// Registers the component types of src/core with the component registry.
void RegisterCoreComponents();
