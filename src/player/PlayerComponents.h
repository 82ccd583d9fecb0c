// Registration of the touch input, the sausage, the fork, the cameras, the face and the effects of src/player for scene files.
#pragma once

/// Registers the component types of src/player with the component registry.
void RegisterPlayerComponents();
