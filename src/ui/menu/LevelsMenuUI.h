// LevelsMenuUI: the level menu screen, drawn over the level (opened from the HUD's menu
// button) or over the end screen: a title, the scrolling grid of levels and a close
// button back to what was under it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/ui/BaseUI.h"
#include "src/ui/menu/LevelsPanelController.h"

class LevelsMenuUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "LevelsMenuUI";
    void fields(engine::Fields& f);

    /// Shows the menu over the current screen.
    void Open();
    /// Hides it again.
    void Close();
    MenuUI::LevelsPanelController* Panel() const { return _panel.Get(); }
    engine::ui::Button* CloseButton() const { return _closeButton.Get(); }

    /// Opens the menu from the HUD's menu button and the end screen's levels button.
    static void WireOpeners();

private:
    void Awake() override;

    engine::Ref<MenuUI::LevelsPanelController> _panel;
    engine::Ref<engine::ui::Button> _closeButton;
    bool _wired = false;
};
