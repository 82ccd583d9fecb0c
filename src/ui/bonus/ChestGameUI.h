// ChestGameUI: the chest room's screen: the best prize of the room (a skin or a coin sum),
// the keys held as key icons, the hint to tap a chest, the advert button for three more keys
// when none are left, and the close and continue buttons. The chest room service wires the
// buttons and decides what shows.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

class ChestGameUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "ChestGameUI";
    void fields(engine::Fields& f);

    /// The best prize is a skin, drawn in its body colour.
    void SetBestPrize(const engine::Color& skinColour);
    /// The best prize is a coin sum.
    void SetBestPrize(int coins);
    /// Shows `count` key icons; with `showGlow` they pop in one after another.
    void SetKeys(int count, bool showGlow);
    /// Shows the first-visit hint while no chest was ever opened.
    void ShowHint();
    /// A chest was opened: the first-visit hint goes for good.
    void OnChestOpened();
    /// The first-visit hint is showing.
    bool HintShown() const { return _fingerObject && _fingerObject->activeSelf(); }
    /// Live key icons (the template not counted).
    int KeyIcons() const;

    engine::Ref<engine::ui::Button> NoThanksButton, ContinueButton, GetKeysButton;
    engine::Ref<engine::GameObject> HaveKeysBlock, DontHaveKeysBlock;

private:
    engine::Ref<engine::GameObject> _prizeItemBlock, _prizeCoinsBlock, _keyItem, _fingerObject;
    engine::Ref<engine::ui::Text> _prizeCoinsText;
    engine::Ref<engine::ui::Image> _prizeSkin;
    float _showKeysDelay = 0.12f;
};
