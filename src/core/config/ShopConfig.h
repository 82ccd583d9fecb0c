// ShopConfig: the shop configuration asset: item previews, the bounce animation, and the
// content types of promotions, personalisation and player skins.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/data/FieldsFwd.h"
#include "src/core/config/Config.h"
#include "src/core/config/ContentTypeId.h"

/// The preview template of one content item.
struct ContentPreview {
    std::string Id;
    std::string Prefab;  // object template path
    void fields(engine::Fields& f);
};

struct ShopConfig : Config {
    std::vector<ContentPreview> ContentPreviews;
    float ShopBounceAnimationTimeInS = 1;
    engine::Curve ShopBounceAnimationCurve;
    std::vector<ContentTypeId> PromotionTypes;
    std::vector<ContentTypeId> ShopPersonalizationTypes;
    /// Types that change the sausage; the first is the one worn at level start.
    std::vector<ContentTypeId> PlayerSkinTypes;

    void fields(engine::Fields& f);
};
