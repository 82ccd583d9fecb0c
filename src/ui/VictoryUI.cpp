/*
 * Runs the win screen from three sides: the victory event drives the music, caption and roadmap;
 * enabling resets the blocks and draws the choices; the multiplier box feeds the coin texts. The
 * flag _plainContinue outlives hiding and decides whether the claim or only a continue is offered,
 * with ApplyChoices turning it into visible state. Leaving by claim, continue, decline or shop
 * ends in OnNextLevel, which brings the music back to full volume.
 */
#include "src/ui/VictoryUI.h"

#include "engine/data/FieldCodecs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/Format.h"
#include "src/core/Services.h"
#include "src/core/ServicesEvents.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/LevelTypes.h"
#include "src/game/audio/GameSound.h"
#include "src/game/levels/LevelEvent.h"
#include "src/game/remote/RemoteConfigData.h"
#include "src/ui/ButtonApearAnimation.h"
#include "src/ui/CoinsUI.h"
#include "src/ui/UiLocalizedText.h"

using Tavro::Storage::Storage;

namespace {
// CoinsText returns a reference, so its empty result needs an object that outlives the call.
const std::string kEmpty;
constexpr const char* kNoThanksText = "no_thanks";
constexpr const char* kContinueText = "continue";
// Divides the text's position by the canvas scale: at scale 2, (400, 300) becomes (200, 150). A
// missing canvas or a scale of 0 or less counts as 1, which avoids a division by zero.
engine::Vec2 ScreenPosition(engine::ui::Text* text) {
    if (!text) return {0, 0};
    engine::Vec3 p = text->transform().position();
    engine::ui::Canvas* canvas = text->rectTransform() ? text->rectTransform()->canvas() : nullptr;
    float s = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    return {p.x / s, p.y / s};
}
const RemoteConfigData* Remote() {
    IRemoteService* remote = Services::Remote();
    return remote ? remote->GetRemoteConfigData() : nullptr;
}
void Show(engine::GameObject* g, bool shown) {
    if (g) g->SetActive(shown);
}
}  // namespace

void VictoryUI::Awake() {
    // The authored texts are kept as format templates before the first amounts replace their
    // placeholders. An unset text leaves the default template from the header.
    if (_coinsTextMesh) _coinsTemplate = _coinsTextMesh->text();
    if (_multiplieCoinsTextMesh) _multiplieCoinsTemplate = _multiplieCoinsTextMesh->text();
    if (_multipliedText) _multipliedTemplate = _multipliedText->text();
    if (MultiplierBox)
        MultiplierBox->OnValues.Subscribe(
            this, [this](int coins, int total) { SetupMultiplieCoinsButton(coins, total); });
    _victoryToken = ServicesEvents::OnVictory.Subscribe(this, [this](bool isStage) { OnWin(isStage); });

    engine::Ref<VictoryUI> self(this);
    auto next = [self] {
        if (self) self->OnNextLevel();
    };
    if (MultiplieCoinsButton) MultiplieCoinsButton->OnClick.Subscribe(this, &VictoryUI::OnNextLevel);
    if (ContinueButton) ContinueButton->onClick().AddListener(next);
    if (NoThanksButton) NoThanksButton->onClick().AddListener(next);
    if (_shopButton)
        _shopButton->onClick().AddListener([self] {
            if (self) self->OnShop();
        });
    // The screen listens to its own event, so a shop press also restores the music.
    OnShopButton.Subscribe(this, &VictoryUI::OnNextLevel);
    if (_rewardButton) _rewardButton->OnAvailability.Subscribe(this, &VictoryUI::SetClaimOffered);
}

void VictoryUI::OnDestroy() {
    // The victory event is global and can outlast this screen, so the subscription is withdrawn by
    // its token.
    ServicesEvents::OnVictory.Unsubscribe(_victoryToken);
}

void VictoryUI::OnEnable() {
    if (_levelText) _levelText->Refresh();
    // The multiplied amount starts at 0 and is filled in when the box reports its values.
    SetupMultiplieCoinsButton(MultiplierBox ? MultiplierBox->Coins : 0, 0);
    Show(MultiplyCoinsBlock, false);
    Show(ContinueBlock, true);
    if (NoThanksButton) Show(&NoThanksButton->gameObject(), true);
    const RemoteConfigData* remote = Remote();
    // The defaults differ without remote data: restart is shown, the shop button is hidden.
    if (RestartButton) Show(&RestartButton->gameObject(), !remote || !remote->SkipInsteadRestart);
    if (_shopButton) Show(&_shopButton->gameObject(), remote && remote->ShopButtonOnVictory);
    ShowChallengeTitle();
    // The claim's advert button may have answered before this screen's own enabling.
    SetClaimOffered(!_rewardButton || !_rewardButton->Watching() || _rewardButton->Available());
    // Before the children wake: the decline's label and its fade-in follow the choice.
    ApplyChoices();
}

void VictoryUI::SetSomethingToClaim(bool something) {
    _plainContinue = !something;
    // On a hidden screen only the flag is stored; OnEnable applies it later.
    if (gameObject().activeInHierarchy()) ApplyChoices();
}

void VictoryUI::ShowPlainContinue() {
    // Set before SetActive, because OnEnable reads it while the screen is being shown.
    _plainContinue = true;
    if (!ActiveSelf()) {
        SetActive(true);  // a shop visit hid it; OnEnable draws the choices
        return;
    }
    ApplyChoices();
    // Shown already: the decline wakes again so that its label is read anew.
    if (NoThanksButton) {
        engine::GameObject& decline = NoThanksButton->gameObject();
        decline.SetActive(false);
        decline.SetActive(true);
    }
}

// In plain mode this hides the offer, but in the other mode it does not show those blocks again.
// OnEnable therefore turns ContinueBlock on and sets the claim's state before calling it.
void VictoryUI::ApplyChoices() {
    if (_plainContinue) {
        Show(ActiveRewardObject, false);
        Show(InActiveRewardObject, false);
        Show(ContinueBlock, false);
        if (MultiplieCoinsButton) MultiplieCoinsButton->Disable();
    }
    if (!NoThanksButton) return;
    engine::GameObject& decline = NoThanksButton->gameObject();
    // Changing Id does not redraw the label; UiLocalizedText reads it when next enabled.
    if (auto* label = decline.GetComponentInChildren<UiLocalizedText>(true))
        label->Id = _plainContinue ? kContinueText : kNoThanksText;
    // The test on the next step is true only when the animation's state is wrong: enabled for a
    // plain continue, or disabled for a decline. Otherwise it is not touched.
    Show(_continuePill, _plainContinue);
    // A decline fades in late so that the offer is seen first; a plain continue is there at once.
    if (auto* appear = decline.GetComponent<ButtonApearAnimation>(); appear && appear->enabled() == _plainContinue)
        appear->SetEnabled(!_plainContinue);
    if (!_plainContinue) return;
    Show(&decline, true);
    NoThanksButton->SetEnabled(true);
    // The fade-in is off in this mode, so the group is set fully visible and pressable here rather
    // than left at whatever values it had.
    if (auto* group = decline.GetComponent<engine::ui::CanvasGroup>()) {
        group->SetAlpha(1);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

void VictoryUI::ShowChallengeTitle() {
    // Stays false when a service is missing or the level has no event, which hides the ribbon and
    // stops its animation.
    bool challenge = false;
    IGameService* game = Services::Game();
    if (ILevelsService* levels = Services::Levels(); levels && game) {
        const LevelEvent* e = levels->GetEventByLevel(game->Level());
        challenge = e && e->Type == LevelEventType::Challenge;
    }
    Show(_challengeTitle, challenge);
    if (!_challengeTitleAnimation) return;
    if (challenge)
        _challengeTitleAnimation->Play();  // from its start
    else
        _challengeTitleAnimation->Stop();
}

void VictoryUI::OnWin(bool isStage) {
    GameSettings& settings = Configs::Game.Get();
    // With sound off the music volume is left alone as well, since there is no jingle to make room
    // for.
    if (Storage::Data().SoundOn) {
        IGameService* game = Services::Game();
        if (game) game->SetMusicVolume(settings.LowVolumeValue, settings.TimeForLowVolume);
        // The jingle starts over silence; the music then comes back under it.
        if (IAudioService* audio = Services::Audio()) audio->SetMusicVolume(0);
        GameSound::PlaySound(settings.Audio_Win_3Stars);
        // Requested after the jingle has started, so the rise plays beneath it.
        if (game) game->SetMusicVolume(1, settings.TimeForFullVolume);
    }
    if (_levelText) _levelText->Refresh();
    // The caption gives way only when there is a roadmap to replace it: a stage level with Roadmap
    // unset keeps its caption.
    Show(Roadmap, isStage);
    // On a stage the roadmap takes the caption's place: its nodes carry the level numbers.
    if (_levelText) _levelText->gameObject().SetActive(!isStage || !Roadmap);
}

void VictoryUI::OnNextLevel() {
    if (IGameService* game = Services::Game()) game->SetMusicVolume(1, Configs::Game.Get().TimeForFullVolume);
}

void VictoryUI::OnShop() {
    StorageData& d = Storage::Data();
    // Storage is written on the first press only; the event is raised on every press, after the
    // save.
    if (!d.ShopButtonTutorialCompleted) {
        d.ShopButtonTutorialCompleted = true;
        Storage::Save();
    }
    OnShopButton.Raise();
}

void VictoryUI::ShowMultiplied(int multiplier) {
    // With the default template, a multiplier of 3 reads "×3".
    if (_multipliedText) _multipliedText->SetText(Format(_multipliedTemplate, multiplier));
    Show(ContinueBlock, false);
    if (NoThanksButton) Show(&NoThanksButton->gameObject(), false);  // the game goes on by itself
    Show(MultiplyCoinsBlock, true);
}

void VictoryUI::SetClaimOffered(bool offered) {
    if (MultiplieCoinsButton) MultiplieCoinsButton->ShowOffered(offered);
}

const std::string& VictoryUI::CoinsText() const {
    return _coinsTextMesh ? _coinsTextMesh->text() : kEmpty;
}

// Each text is formatted from its kept template, not from what it shows now, so repeated calls
// work. With the default templates, 20 and 40 read "20" and "+40".
void VictoryUI::SetupMultiplieCoinsButton(int coins, int addRewarded) {
    if (_coinsTextMesh) _coinsTextMesh->SetText(Format(_coinsTemplate, coins));
    if (_multiplieCoinsTextMesh)
        _multiplieCoinsTextMesh->SetText(Format(_multiplieCoinsTemplate, addRewarded));
}

void VictoryUI::SpawnCoins(int coins, int rewarded) {
    CoinsUI* counter = Services::Screen<CoinsUI>();
    if (!counter) return;
    // Both flights share data built from the combined sum: 20 coins and 40 rewarded give a total
    // of 60, so 60 and 300 are passed to each. An amount of 0 launches no flight.
    float total = float(coins + rewarded);
    SpawnCoinsData data(1, 1, total, 5 * total, 0.4f, 1, true);
    if (coins > 0) counter->SpawnCoins(ScreenPosition(_coinsTextMesh.Get()), coins, data);
    if (rewarded > 0) counter->SpawnCoins(ScreenPosition(_multiplieCoinsTextMesh.Get()), rewarded, data);
}

void VictoryUI::fields(engine::Fields& f) {
    f("MultiplieCoinsButton", MultiplieCoinsButton)("ContinueButton", ContinueButton);
    f("NoThanksButton", NoThanksButton)("RestartButton", RestartButton);
    f("ActiveRewardObject", ActiveRewardObject)("InActiveRewardObject", InActiveRewardObject);
    f("MultiplyCoinsBlock", MultiplyCoinsBlock)("ContinueBlock", ContinueBlock)("Roadmap", Roadmap);
    f("MultiplierBox", MultiplierBox)("_coinsTextMesh", _coinsTextMesh);
    f("_multiplieCoinsTextMesh", _multiplieCoinsTextMesh)("_levelText", _levelText);
    f("_rewardButton", _rewardButton);
    f("_shopButton", _shopButton)("_challengeTitle", _challengeTitle);
    f("_challengeTitleAnimation", _challengeTitleAnimation)("_multipliedText", _multipliedText);
    f("_continuePill", _continuePill);
}
