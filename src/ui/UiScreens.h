// Registration of the screens and UI components of the game for scene files.
#pragma once

/// Registers every component of src/ui with the component registry.
void RegisterUiScreenComponents();
