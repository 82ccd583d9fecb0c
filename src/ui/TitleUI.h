// TitleUI: the menu screen: the play button, music and sound toggles and, in debug builds
// only, the hand-preview and green-screen toggles. The game service wires the play button.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/ui/BaseUI.h"
#include "src/ui/LevelTextUI.h"
#include "src/ui/ShopButtonUI.h"

class TitleUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "TitleUI";
    void fields(engine::Fields& f);

    engine::Ref<engine::ui::Button> PlayButton;
    /// Raised by the shop button (the shop opens from it).
    engine::Event<> OnShopButton;
    /// Tints the toggles by the stored settings.
    void RefreshIcons();

private:
    void Awake() override;
    void OnEnable() override;

    engine::Ref<engine::ui::Button> _musicButtonBack, _soundButtonBack, _handButtonBack,
        _greenScreenButtonBack;
    engine::Ref<engine::ui::Image> _musicImage, _soundImage;
    engine::Ref<LevelTextUI> _levelText;
    engine::Ref<ShopButtonUI> _shopButton;
};
