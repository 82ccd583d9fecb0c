// ShopButtonUI: the shop button of the title, gameplay and victory screens. Its face tells
// whether the shop has news (a badge with the number of new contents) and, until the
// player has pressed it once, carries a pointing hint. What a press opens is up to the
// screen that holds it (GameUI raises OnShopButton).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/core/Component.h"

class ShopButtonUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "ShopButtonUI";
    void fields(engine::Fields& f);

    engine::Ref<engine::ui::Button> Button;

    /// Shows the plain or the notification face and the hint from the stored state.
    void Refresh();

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }

    engine::Ref<engine::GameObject> _defaultBlock, _notificationBlock, _tutorialBlock;
    engine::Ref<engine::ui::Text> _notificationCountText;
};
