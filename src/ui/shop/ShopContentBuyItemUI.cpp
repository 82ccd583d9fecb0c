/*
 * Names the buy button's part references for the engine; the component has no logic, and its
 * public parts are filled from outside.
 */
#include "src/ui/shop/ShopContentBuyItemUI.h"

#include "engine/data/FieldCodecs.h"

void ShopContentBuyItemUI::fields(engine::Fields& f) {
    f("ActiveButton", ActiveButton)("InActiveButton", InActiveButton)("Button", Button);
    f("BuyButtonActive", BuyButtonActive)("CurrencyTextMesh", CurrencyTextMesh)("AdsTextMesh",
                                                                                AdsTextMesh);
    f("CurrencyBlock", CurrencyBlock)("AdsBlock", AdsBlock);
}
