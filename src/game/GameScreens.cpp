// The game service's side of the screens: wiring their buttons once the UI scene exists,
// showing the HUD and the coin counter at a level start, and the victory screen at a win.
#include "src/core/Counters.h"
#include "src/core/Services.h"
#include "src/core/config/Configs.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameService.h"
#include "engine/ui/Canvas.h"
#include "src/ui/CoinsUI.h"
#include "src/ui/DefeatUI.h"
#include "src/ui/EndScreenUI.h"
#include "src/ui/GameUI.h"
#include "src/ui/TitleUI.h"
#include "src/ui/VictoryUI.h"
#include "src/ui/bonus/UnlockUI.h"
#include "src/ui/menu/LevelsMenuUI.h"

namespace GameManagement {

using Tavro::Storage::Storage;

namespace {
// A screen without this button is accepted and the handler is dropped. Nothing here removes a
// listener, so wiring the same button again would add a second one.
void OnClick(engine::Ref<engine::ui::Button>& button, std::function<void()> fn) {
    if (button) button->onClick().AddListener(std::move(fn));
}
}  // namespace

// Runs once from FirstRun. Each handler holds a Ref to the service and tests it at the moment of
// the click, so a button that outlives the service does nothing instead of calling into a dead
// object.
void GameService::WireScreens() {
    engine::Ref<GameService> self(this);
    // Turns a void method without arguments into a click handler, with the test of self built in.
    auto call = [self](void (GameService::*op)()) {
        return [self, op] {
            if (self) (self.Get()->*op)();
        };
    };
    if (GameUI* hud = Services::Screen<GameUI>()) {
        OnClick(hud->RestartButton, call(&GameService::Restart));
        OnClick(hud->SkipButton, call(&GameService::OnSkipButton));
    }
    if (TitleUI* title = Services::Screen<TitleUI>())
        OnClick(title->PlayButton, [self] {
            if (self) self->OnNextButton();
        });
    if (DefeatUI* defeat = Services::Screen<DefeatUI>()) {
        OnClick(defeat->RestartButton, call(&GameService::Restart));
        OnClick(defeat->NextButton, [self] {
            if (self) self->OnNextButton();
        });
    }
    if (VictoryUI* victory = Services::Screen<VictoryUI>()) {
        if (victory->MultiplieCoinsButton)
            victory->MultiplieCoinsButton->OnClick.Subscribe(this, [self] {
                // While a claim is pending a press is ignored, so one victory cannot have two
                // multiplier adverts running.
                if (self && !self->_claimPending) self->StartRoutine(self->OnMultiplieMoney());
            });
        victory->OnShopButton.Subscribe(this, [self] {
            if (self) self->OnVictoryShopButton();
        });
        OnClick(victory->ContinueButton, call(&GameService::OnNoThanksButton));
        OnClick(victory->NoThanksButton, call(&GameService::OnNoThanksButton));
        OnClick(victory->RestartButton, call(&GameService::OnVictoryRestartButton));
    }
    if (UnlockUI* card = Services::Screen<UnlockUI>()) {
        OnClick(card->GetItButton, call(&GameService::OnUnlockGetItButton));
        OnClick(card->GetItAdsButton, call(&GameService::OnUnlockGetItAdsButton));
        OnClick(card->CancelButton, call(&GameService::OnCloseUnlockScreen));
    }
    LevelsMenuUI::WireOpeners();
}

// Shows banked coins plus those still waiting in EpisodeCoins: with 100 banked and 20 waiting the
// counter reads 120. Coins that a quit on the victory screen left unbanked are therefore still
// counted.
void GameService::ShowCoinCounter() {
    if (CoinsUI* coins = Services::Screen<CoinsUI>()) {
        coins->SetActive(true);
        coins->SetCoins(Counters::Add(Storage::Data().Coins, Storage::Data().EpisodeCoins));
    }
}

void GameService::ShowEndScreen() {
    if (EndScreenUI* end = Services::Screen<EndScreenUI>()) end->SetActive(true);
}

void GameService::ShowTitle() {
    if (TitleUI* title = Services::Screen<TitleUI>()) title->SetActive(true);
    // The main menu asked for from a levels button opens on the level menu.
    if (_startFromLevelMenu)
        if (LevelsMenuUI* menu = Services::Screen<LevelsMenuUI>()) menu->Open();
}

void GameService::ShowHud(bool shown) {
    if (GameUI* hud = Services::Screen<GameUI>()) hud->SetActive(shown);
}

// Reads EpisodeCoins, so MoveLevelTakingsToEpisode must have run before it, as Victory does. On
// false the caller has to bank the coins and move on itself, since there are no buttons to do so.
bool GameService::ShowVictoryScreen() {
    VictoryUI* victory = Services::Screen<VictoryUI>();
    if (!victory) return false;
    if (victory->ActiveRewardObject) victory->ActiveRewardObject->SetActive(true);
    if (victory->InActiveRewardObject) victory->InActiveRewardObject->SetActive(false);
    if (victory->MultiplieCoinsButton) victory->MultiplieCoinsButton->Enable();
    // The level's coins are what the screen shows and multiplies; with none, no advert.
    const int coins = Storage::Data().EpisodeCoins;
    if (victory->MultiplierBox) victory->MultiplierBox->Coins = coins;
    victory->SetSomethingToClaim(coins > 0);
    victory->SetActive(true);
    return true;
}

engine::Routine GameService::OnMultiplieMoney() {
    VictoryUI* victory = Services::Screen<VictoryUI>();
    if (!victory || !victory->MultiplierBox) co_return;
    // One claim at a time: the button may be offered again while the advert plays.
    _claimPending = true;
    // Kept in a field because the advert's callback pays later and must use the multiplier the
    // player stopped on.
    _currentMultiplier = victory->MultiplierBox->GetCurrentMultiplier(true);
    // With 20 episode coins and a multiplier of 3, the button gets the total of 60 and the extra
    // of 40.
    victory->SetupMultiplieCoinsButton(_currentMultiplier * Storage::Data().EpisodeCoins,
                                       RewardCoins(_currentMultiplier));
    co_await engine::RealSeconds(0.5f);
    IAdsService* ads = Services::Ads();
    engine::Ref<GameService> self(this);
    engine::Ref<VictoryUI> screen(victory);
    // Init raises _levelRun at each level start, so an advert that closes after the level was left
    // sees a different number and pays nothing. It need not clear _claimPending either, as Init
    // has already done that.
    const int run = _levelRun;
    bool shown = ads && ads->ShowRewardedMuliplyCoins([self, screen, run](bool rewarded) {
        if (!self || self->_levelRun != run) return;
        // Cleared before the screen is tested, so that a screen that has gone does not leave the
        // claim pending.
        self->_claimPending = false;
        if (!screen) return;
        // An advert closed early costs nothing: the coins stay in EpisodeCoins, and both buttons
        // come back for another try or a plain continue.
        if (!rewarded) {
            if (screen->MultiplieCoinsButton) screen->MultiplieCoinsButton->Enable();
            if (screen->NoThanksButton) screen->NoThanksButton->SetEnabled(true);
            return;
        }
        // Must come before PayMultipliedCoins, which sets EpisodeCoins to 0. RewardCoins reads
        // that value, so after the payment the flight would show no coins.
        screen->SpawnCoins(0, RewardCoins(self->_currentMultiplier));
        screen->ShowMultiplied(self->_currentMultiplier);
        self->PayMultipliedCoins();
        // The chain owns the delay: any button that leaves the screen meanwhile replaces it.
        self->_afterVictory->ContinueAfter(Configs::Game.Get().DelayAfterGetMoney);
    });
    // With an advert on its way both buttons are locked until its callback decides. With none, the
    // claim is released at once, as no callback can be counted on to do it.
    if (shown) {
        if (victory->MultiplieCoinsButton) victory->MultiplieCoinsButton->Disable();
        if (victory->NoThanksButton) victory->NoThanksButton->SetEnabled(false);
    } else {
        _claimPending = false;
    }
    if (victory->ActiveRewardObject) victory->ActiveRewardObject->SetActive(shown);
    if (victory->InActiveRewardObject) victory->InActiveRewardObject->SetActive(!shown);
}

// The no-thanks, shop and restart paths call this after banking, when EpisodeCoins is already 0
// and a claim would have nothing to multiply.
void GameService::DisableMultiplyButton() {
    if (VictoryUI* victory = Services::Screen<VictoryUI>())
        if (victory->MultiplieCoinsButton) victory->MultiplieCoinsButton->Disable();
}

// Visual only: OnAddMoneyButton has already stored the amount, so returning early for lack of a
// counter or button loses no coins.
void GameService::FlyCoinsFromShopButton(int amount) {
    CoinsUI* coins = Services::Screen<CoinsUI>();
    Tavro::Engine::IShopService* shop = Services::Shop();
    engine::ui::RectTransform* button = shop ? shop->GetMoneyButtonUI() : nullptr;
    if (!coins || !button) return;
    engine::Vec3 p = button->transform().position();
    engine::ui::Canvas* canvas = button->canvas();
    // Dividing by the canvas scale turns the button's position into canvas units: x 600 at scale 2
    // becomes 300. A missing canvas or a scale of 0 counts as 1, which avoids a division by zero.
    const float s = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    coins->SpawnCoins(engine::Vec2{p.x / s, p.y / s}, amount,
                      SpawnCoinsData(1, 5, float(amount / 5), float(amount), 0.4f, 1, true));
}

// Shows the pickup one frame later, while AddCoins counts the coins at once. The counter is looked
// up after the wait, so a screen that went away in that frame is not touched.
engine::Routine GameService::SpawnCoinsLater(int count, engine::Vec3 worldPosition) {
    co_await engine::NextFrame();
    if (CoinsUI* coins = Services::Screen<CoinsUI>())
        coins->SpawnCoins(worldPosition, 1, SpawnCoinsData(1, count, -1, -1, 0, -1, false));
}

}  // namespace GameManagement
