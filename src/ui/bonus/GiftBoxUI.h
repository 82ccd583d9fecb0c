// GiftBoxUI: the full-screen overlay of a gift: the prize in the render box, then the
// buttons for a skin (use now / claim) or for coins (collect). Every button raises
// OnCollect with the player's choice; the gift box service listens first.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

class GiftBoxUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "GiftBoxUI";
    void fields(engine::Fields& f);
    /// Raised by every button: true to wear the skin now (or collect coins), false to only keep it.
    engine::Event<bool> OnCollect;

    engine::Ref<engine::ui::RawImage> RenderBoxRawImage;
    engine::Ref<engine::ui::Button> _useNowButton, _claimButton, _collectButton;
    engine::Ref<engine::GameObject> ItemBlock, CoinsBlock;
    engine::Ref<engine::ui::Text> CoinsText;    // the coin sum of a coin gift
    engine::Ref<engine::ui::Image> SkinSwatch;  // a sausage in the won skin's colour (no render box loaded)
    engine::Ref<engine::GameObject> PresentIcon;  // the drawn present (the render box shows its own)

private:
    void Awake() override {
        if (_useNowButton) _useNowButton->onClick().AddListener([this] { OnCollect.Raise(true); });
        if (_collectButton) _collectButton->onClick().AddListener([this] { OnCollect.Raise(true); });
        if (_claimButton) _claimButton->onClick().AddListener([this] { OnCollect.Raise(false); });
    }
};
