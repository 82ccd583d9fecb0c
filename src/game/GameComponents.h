// Registration of the services of src/game and the localisation components for scene files.
#pragma once

/// Registers the component types of src/game with the component registry.
void RegisterGameComponents();
