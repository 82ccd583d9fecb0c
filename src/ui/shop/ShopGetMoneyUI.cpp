/*
 * Fills an amount into the button's text and passes clicks on to the game service, which is looked
 * up at the click, so without one a click does nothing.
 */
#include "src/ui/shop/ShopGetMoneyUI.h"

#include "engine/data/FieldCodecs.h"
#include "src/core/Format.h"
#include "src/core/Services.h"

void ShopGetMoneyUI::CaptureTemplate() {
    // A second capture would take the filled text, such as "+300", as the template, and later
    // amounts would have no "{0}" to replace.
    if (_captured) return;
    _captured = true;
    _currencyTextTemplate = CurrencyTextMesh ? CurrencyTextMesh->text() : "{0}";
}

void ShopGetMoneyUI::Awake() {
    CaptureTemplate();
    if (Button)
        Button->onClick().AddListener([] {
            if (IGameService* game = Services::Game()) game->OnAddMoneyButton();
        });
}

void ShopGetMoneyUI::SetCurrency(int amount) {
    // The service may fill it before the screen was ever shown (and so woken).
    CaptureTemplate();
    if (CurrencyTextMesh) CurrencyTextMesh->SetText(Format(_currencyTextTemplate, amount));
}

void ShopGetMoneyUI::fields(engine::Fields& f) { f("Button", Button)("CurrencyTextMesh", CurrencyTextMesh); }
