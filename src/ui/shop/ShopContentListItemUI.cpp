/*
 * Names the cell's parts and the LevelTemplate text for the engine. Data and Active are left out,
 * because each list's UpdateItem overwrites both whenever it draws a record.
 */
#include "src/ui/shop/ShopContentListItemUI.h"

#include "engine/data/FieldCodecs.h"

void ShopContentListItemUI::fields(engine::Fields& f) {
    f("Button", Button)("ButtonImage", ButtonImage)("IconImage", IconImage)("SwatchImage", SwatchImage);
    f("LevelTemplate", LevelTemplate)("LockedText", LockedText)("LevelTextMesh", LevelTextMesh);
    f("BuyButton", BuyButton)("BuyButtonActive", BuyButtonActive)("BuyButtonInActive", BuyButtonInActive);
    f("CurrencyTextMesh", CurrencyTextMesh)("AdsTextMesh", AdsTextMesh)("CurrencyBlock", CurrencyBlock);
    f("AdsBlock", AdsBlock)("LockBlock", LockBlock)("AlertBlock", AlertBlock)("VipGlow", VipGlow);
    f("VIPImage", VIPImage)("OwnedBlock", OwnedBlock)("WornBlock", WornBlock);
}
