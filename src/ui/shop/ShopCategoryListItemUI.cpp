/*
 * Names the cell's part references for the engine; Data is left out, as ShopCategoryListUI fills
 * it.
 */
#include "src/ui/shop/ShopCategoryListItemUI.h"

#include "engine/data/FieldCodecs.h"

void ShopCategoryListItemUI::fields(engine::Fields& f) {
    f("Button", Button)("ButtonImage", ButtonImage)("ActiveImage", ActiveImage)("IconImage", IconImage);
    f("LockBlock", LockBlock)("SwatchImage", SwatchImage);
}
