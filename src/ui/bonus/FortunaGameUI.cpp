/*
 * Binds the wheel screen's buttons, blocks and text to field names; it has no other logic here.
 */
#include "src/ui/bonus/FortunaGameUI.h"

#include "engine/data/FieldCodecs.h"

void FortunaGameUI::fields(engine::Fields& f) {
    f("NoThanksButton", NoThanksButton)("SpinButton", SpinButton)("SpinAdsButton", SpinAdsButton);
    f("ContinueButton", ContinueButton)("FirstSpinBlock", FirstSpinBlock)("AdsSpinBlock", AdsSpinBlock);
    f("SpinsLeftText", SpinsLeftText);
}
