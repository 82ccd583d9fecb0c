// The game service's side of the screens: wiring their buttons once the UI scene exists,
// showing the HUD and the coin counter at a level start, and the victory screen at a win.
#include "src/core/Services.h"
#include "src/core/storage/Storage.h"
#include "src/game/GameService.h"
#include "src/ui/CoinsUI.h"
#include "src/ui/GameUI.h"
#include "src/ui/VictoryUI.h"

namespace GameManagement {

using Tavro::Storage::Storage;

namespace {
template <class T>
T* Screen() {
    IUIController* ui = Services::UI();
    return ui ? ui->Get<T>() : nullptr;
}
void OnClick(engine::Ref<engine::ui::Button>& button, std::function<void()> fn) {
    if (button) button->onClick().AddListener(std::move(fn));
}
}  // namespace

void GameService::WireScreens() {
    engine::Ref<GameService> self(this);
    auto call = [self](void (GameService::*op)()) {
        return [self, op] {
            if (self) (self.Get()->*op)();
        };
    };
    if (GameUI* hud = Screen<GameUI>()) {
        OnClick(hud->RestartButton, call(&GameService::Restart));
        OnClick(hud->SkipButton, call(&GameService::OnSkipButton));
    }
    if (VictoryUI* victory = Screen<VictoryUI>()) {
        // The claim button banks the coins as they are until the advert multiplier is wired.
        OnClick(victory->MultiplieCoinsButton, call(&GameService::OnNoThanksButton));
        OnClick(victory->ContinueButton, call(&GameService::OnNoThanksButton));
        OnClick(victory->NoThanksButton, call(&GameService::OnNoThanksButton));
        OnClick(victory->RestartButton, call(&GameService::OnVictoryRestartButton));
    }
}

void GameService::ShowCoinCounter() {
    if (CoinsUI* coins = Screen<CoinsUI>()) {
        coins->SetActive(true);
        coins->SetCoins(Storage::Data().Coins + Storage::Data().EpisodeCoins);
    }
}

void GameService::ShowHud(bool shown) {
    if (GameUI* hud = Screen<GameUI>()) hud->SetActive(shown);
}

bool GameService::ShowVictoryScreen() {
    VictoryUI* victory = Screen<VictoryUI>();
    if (!victory) return false;
    if (victory->ActiveRewardObject) victory->ActiveRewardObject->SetActive(true);
    if (victory->InActiveRewardObject) victory->InActiveRewardObject->SetActive(false);
    if (victory->MultiplieCoinsButton) victory->MultiplieCoinsButton->SetInteractable(true);
    // The level's coins are what the screen shows and multiplies.
    if (victory->MultiplierBox) victory->MultiplierBox->Coins = Storage::Data().EpisodeCoins + _coins;
    victory->SetActive(true);
    return true;
}

engine::Routine GameService::SpawnCoinsLater(int count, engine::Vec3 worldPosition) {
    co_await engine::NextFrame();
    if (CoinsUI* coins = Screen<CoinsUI>())
        coins->SpawnCoins(worldPosition, 1, SpawnCoinsData(1, count, -1, -1, 0, -1, false));
}

}  // namespace GameManagement
