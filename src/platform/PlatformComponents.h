// Registration of the offline publisher SDK of src/platform for scene files.
#pragma once

/// Registers the component types of src/platform with the component registry.
void RegisterPlatformComponents();
