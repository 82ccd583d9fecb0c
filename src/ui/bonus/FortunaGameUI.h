// FortunaGameUI: the fortune wheel's screen: the free first spin, the advert-paid spin,
// the close and continue buttons. The fortune service wires the buttons and decides what
// shows; the screen holds no state of its own.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

class FortunaGameUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "FortunaGameUI";
    void fields(engine::Fields& f);
    engine::Ref<engine::ui::Button> NoThanksButton, SpinButton, SpinAdsButton, ContinueButton;
    engine::Ref<engine::GameObject> FirstSpinBlock, AdsSpinBlock;
    engine::Ref<engine::ui::Text> SpinsLeftText;  // "spins left" under the spin button
};
