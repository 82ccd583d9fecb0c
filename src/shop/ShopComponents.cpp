/*
 * Makes ShopService known to the component registry through one registration call.
 */
#include "src/shop/ShopComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "src/shop/ShopService.h"

void RegisterShopComponents() {
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<Tavro::Engine::ShopService>();
}
