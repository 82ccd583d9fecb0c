/*
 * Lists the serialised members of both shop types for an engine::Fields visitor, under keys
 * spelled exactly like the members, so renaming a key breaks its match with authored data.
 */
#include "src/core/config/ShopConfig.h"

#include "engine/data/FieldCodecs.h"

void ContentPreview::fields(engine::Fields& f) {
    f("Id", Id);
    f("Prefab", Prefab);
}

void ShopConfig::fields(engine::Fields& f) {
    f("ContentPreviews", ContentPreviews);
    f("ShopBounceAnimationTimeInS", ShopBounceAnimationTimeInS);
    f("ShopBounceAnimationCurve", ShopBounceAnimationCurve);
    f("PromotionTypes", PromotionTypes);
    f("ShopPersonalizationTypes", ShopPersonalizationTypes);
    f("PlayerSkinTypes", PlayerSkinTypes);
}
