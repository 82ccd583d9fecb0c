// Registration of the shop service of src/shop for scene files.
#pragma once

/// Registers the component types of src/shop with the component registry.
void RegisterShopComponents();
