/*
 * Binds the screen's parts to the names used in its stored data; there is no other behaviour here.
 */
#include "src/ui/shop/ShopUI.h"

#include "engine/data/FieldCodecs.h"

void ShopUI::fields(engine::Fields& f) {
    // The quoted names are the data's keys and need not match the members: "PointerHandler" fills
    // Pointer, and "ShopContentListUI" below fills ShopContentList. Renaming a member must leave
    // its key alone.
    f("ShopCloseButton", ShopCloseButton)("OfferCloseButton", OfferCloseButton)("PointerHandler",
                                                                                Pointer);
    f("RenderBoxRawImage", RenderBoxRawImage)("CategoryListUI", CategoryListUI);
    f("ShopContentListUI", ShopContentList)("OfferContentListUI", OfferContentList);
    f("ShopContentObject", ShopContentObject)("OfferContentObject", OfferContentObject)("BuyButton",
                                                                                        BuyButton);
    f("ShopGetMoneyButton", ShopGetMoneyButton)("OfferGetMoneyButton", OfferGetMoneyButton);
}
