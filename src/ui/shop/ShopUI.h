// ShopUI: the shop screen: header with the close buttons, the preview (a raw image showing
// the render box), the category strip, the item grid (shop mode) or the offer's short list
// (offer mode), the buy button and the get-coins buttons. It holds no shop rules: the shop
// service fills it and listens to its parts.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "src/ui/BaseUI.h"
#include "src/ui/PointerHandler.h"
#include "src/ui/shop/OfferContentListUI.h"
#include "src/ui/shop/ShopCategoryListUI.h"
#include "src/ui/shop/ShopContentBuyItemUI.h"
#include "src/ui/shop/ShopContentListUI.h"
#include "src/ui/shop/ShopGetMoneyUI.h"

class ShopUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "ShopUI";
    void fields(engine::Fields& f);

    engine::Ref<engine::ui::Button> ShopCloseButton, OfferCloseButton;
    engine::Ref<::PointerHandler> Pointer;
    engine::Ref<engine::ui::RawImage> RenderBoxRawImage;
    engine::Ref<ShopCategoryListUI> CategoryListUI;
    engine::Ref<ShopContentListUI> ShopContentList;
    engine::Ref<OfferContentListUI> OfferContentList;
    engine::Ref<engine::GameObject> ShopContentObject, OfferContentObject;
    engine::Ref<ShopContentBuyItemUI> BuyButton;
    engine::Ref<ShopGetMoneyUI> ShopGetMoneyButton, OfferGetMoneyButton;
};
