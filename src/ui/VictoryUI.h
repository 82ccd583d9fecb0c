// VictoryUI: the screen over a won level: a dim over the level, the title, the level's
// coins, the multiplier row with its running arrow, the orange advert-paid claim button
// and the small "no thanks" button that fades in after a delay. The game service decides
// what the buttons do; the screen only shows the amounts and flies the coins.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"
#include "src/ui/LevelTextUI.h"
#include "src/ui/MultiplierBoxUI.h"

class VictoryUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "VictoryUI";
    void fields(engine::Fields& f) {
        f("MultiplieCoinsButton", MultiplieCoinsButton)("ContinueButton", ContinueButton);
        f("NoThanksButton", NoThanksButton)("RestartButton", RestartButton);
        f("ActiveRewardObject", ActiveRewardObject)("InActiveRewardObject", InActiveRewardObject);
        f("MultiplierBox", MultiplierBox)("_coinsTextMesh", _coinsTextMesh);
        f("_multiplieCoinsTextMesh", _multiplieCoinsTextMesh)("_levelText", _levelText);
    }

    engine::Ref<engine::ui::Button> MultiplieCoinsButton, ContinueButton, NoThanksButton, RestartButton;
    engine::Ref<engine::GameObject> ActiveRewardObject, InActiveRewardObject;
    engine::Ref<MultiplierBoxUI> MultiplierBox;

    /// Shows `coins` in the plain text and `addRewarded` in the multiplied one.
    void SetupMultiplieCoinsButton(int coins, int addRewarded);
    /// Flies the plain coins from the plain text and the rewarded ones from the multiplied text.
    void SpawnCoins(int coins, int rewarded);
    const std::string& CoinsText() const;

private:
    void Awake() override;
    void OnEnable() override;

    engine::Ref<engine::ui::Text> _coinsTextMesh, _multiplieCoinsTextMesh;
    engine::Ref<LevelTextUI> _levelText;
    std::string _coinsTemplate = "{0}", _multiplieCoinsTemplate = "+{0}";
};
