/*
 * Binds the gift screen's parts to field names; the header's Awake adds a listener to each button
 * that is set.
 */
#include "src/ui/bonus/GiftBoxUI.h"

#include "engine/data/FieldCodecs.h"

void GiftBoxUI::fields(engine::Fields& f) {
    f("RenderBoxRawImage", RenderBoxRawImage)("_useNowButton", _useNowButton)("_claimButton",
                                                                              _claimButton);
    f("_collectButton", _collectButton)("ItemBlock", ItemBlock)("CoinsBlock", CoinsBlock);
    f("CoinsText", CoinsText)("SkinSwatch", SkinSwatch)("PresentIcon", PresentIcon);
}
