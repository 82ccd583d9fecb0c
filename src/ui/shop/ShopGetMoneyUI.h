// ShopGetMoneyUI: the shop's get-coins button ("+300" with the advert icon). Its text is
// written once in the layout with "{0}" for the amount; SetCurrency fills it in. A click
// asks the game service for the rewarded add-coins advert.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ShopGetMoneyUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "ShopGetMoneyUI";
    void fields(engine::Fields& f);

    engine::Ref<engine::ui::Button> Button;
    engine::Ref<engine::ui::Text> CurrencyTextMesh;

    /// Shows `amount` in the button's text template.
    void SetCurrency(int amount);

private:
    void Awake() override;
    void CaptureTemplate();

    std::string _currencyTextTemplate;
    bool _captured = false;
};
