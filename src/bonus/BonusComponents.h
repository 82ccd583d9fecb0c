// Registration of the bonus games of src/bonus for scene files.
#pragma once

/// Registers the component types of src/bonus with the component registry.
void RegisterBonusComponents();
