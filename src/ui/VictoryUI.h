// VictoryUI: the screen over a won level: a dim over the level, the title (with a
// "challenge" ribbon on challenge levels), the level caption, the level's coins, the
// multiplier row with its swinging arrow, the orange advert-paid claim button (greyed with
// a "no video" badge while no advert can play), the small "no thanks" button that fades in
// after a delay, and, when the remote configuration asks for it, a shop button.
//
// The win itself (the hub's OnVictory) dips the music under the win jingle and brings it
// back. The game service decides what the claim, decline and restart buttons do; the
// screen only shows the amounts, flies the coins and raises OnShopButton for the shop.
#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"
#include "src/ui/LevelTextUI.h"
#include "src/ui/MultiplierBoxUI.h"
#include "src/ui/MultiplyCoinsButtonUI.h"
#include "src/ui/RewardButton.h"

class VictoryUI final : public BaseUI {
public:
    static constexpr const char* TypeName = "VictoryUI";
    void fields(engine::Fields& f);

    /// The claim: its press (pointer down) starts the advert-paid multiplier.
    engine::Ref<MultiplyCoinsButtonUI> MultiplieCoinsButton;
    engine::Ref<engine::ui::Button> ContinueButton, NoThanksButton, RestartButton;
    engine::Ref<engine::GameObject> ActiveRewardObject, InActiveRewardObject;
    /// The chosen multiplier once a claim pays, and the choices before it.
    engine::Ref<engine::GameObject> MultiplyCoinsBlock, ContinueBlock;
    /// The episode's road of stages, shown on stage levels (none yet: stays null).
    engine::Ref<engine::GameObject> Roadmap;
    engine::Ref<MultiplierBoxUI> MultiplierBox;

    /// Raised when the shop button is pressed, after the shop tutorial is marked done.
    engine::Event<> OnShopButton;

    /// Shows `coins` in the plain text and `addRewarded` in the multiplied one.
    void SetupMultiplieCoinsButton(int coins, int addRewarded);
    /// Flies the plain coins from the plain text and the rewarded ones from the multiplied text.
    void SpawnCoins(int coins, int rewarded);
    const std::string& CoinsText() const;

    /// The win panel's moment (the hub's OnVictory): the music dips under the win jingle
    /// and comes back, the caption takes the level, the roadmap shows on stage levels.
    void OnWin(bool isStage);
    /// Leaving the panel by any button: the music back to full volume.
    void OnNextLevel();
    /// The shop button: marks the shop tutorial done (saved) and raises OnShopButton.
    void OnShop();
    /// After a paid claim: the choices make way for the chosen "×multiplier".
    void ShowMultiplied(int multiplier);
    /// Whether the claim is offered (pulsing, listening) or greyed for want of an advert.
    void SetClaimOffered(bool offered);
    /// Whether the level's coins can be multiplied. With nothing to multiply no advert is
    /// offered: the claim and the row give way, and "no thanks" reads as a plain continue.
    /// Set before the screen is shown; it holds until set again.
    void SetSomethingToClaim(bool something);
    /// The game waits on this screen (the rating prompt): it shows, again if it was hidden,
    /// with nothing to press but a plain continue (and restart).
    void ShowPlainContinue();
    /// Only a plain continue is offered.
    bool PlainContinue() const { return _plainContinue; }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void ShowChallengeTitle();
    /// Draws the choices: the claim and "no thanks", or only a plain continue.
    void ApplyChoices();

    engine::Ref<engine::ui::Text> _coinsTextMesh, _multiplieCoinsTextMesh, _multipliedText;
    engine::Ref<LevelTextUI> _levelText;
    engine::Ref<RewardButton> _rewardButton;
    engine::Ref<engine::ui::Button> _shopButton;
    engine::Ref<engine::GameObject> _challengeTitle;
    engine::Ref<engine::GameObject> _continuePill;  // behind the decline's label when it is a plain continue
    engine::Ref<engine::Animation> _challengeTitleAnimation;
    std::string _coinsTemplate = "{0}", _multiplieCoinsTemplate = "+{0}", _multipliedTemplate = "×{0}";
    engine::EventToken _victoryToken;
    bool _plainContinue = false;
};
