// ShopContentBuyItemUI: the big buy button under the preview: the price (coins or adverts
// watched / needed) on an affordable or an unaffordable face. The shop service fills it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ShopContentBuyItemUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "ShopContentBuyItemUI";
    void fields(engine::Fields& f);

    engine::Ref<engine::GameObject> ActiveButton, InActiveButton;
    engine::Ref<engine::ui::Button> Button;
    engine::Ref<engine::GameObject> BuyButtonActive;
    engine::Ref<engine::ui::Text> CurrencyTextMesh, AdsTextMesh;
    engine::Ref<engine::GameObject> CurrencyBlock, AdsBlock;
};
