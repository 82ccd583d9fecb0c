#include "src/ui/VictoryUI.h"

#include "engine/ui/Canvas.h"
#include "src/core/Format.h"
#include "src/core/Services.h"
#include "src/ui/CoinsUI.h"

namespace {
const std::string kEmpty;
engine::Vec2 ScreenPosition(engine::ui::Text* text) {
    if (!text) return {0, 0};
    engine::Vec3 p = text->transform().position();
    engine::ui::Canvas* canvas = text->rectTransform() ? text->rectTransform()->canvas() : nullptr;
    float s = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    return {p.x / s, p.y / s};
}
}  // namespace

void VictoryUI::Awake() {
    if (_coinsTextMesh) _coinsTemplate = _coinsTextMesh->text();
    if (_multiplieCoinsTextMesh) _multiplieCoinsTemplate = _multiplieCoinsTextMesh->text();
    if (MultiplierBox)
        MultiplierBox->OnValues.Subscribe(
            this, [this](int coins, int total) { SetupMultiplieCoinsButton(coins, total); });
}

void VictoryUI::OnEnable() {
    if (_levelText) _levelText->Refresh();
    SetupMultiplieCoinsButton(MultiplierBox ? MultiplierBox->Coins : 0, 0);
}

const std::string& VictoryUI::CoinsText() const {
    return _coinsTextMesh ? _coinsTextMesh->text() : kEmpty;
}

void VictoryUI::SetupMultiplieCoinsButton(int coins, int addRewarded) {
    if (_coinsTextMesh) _coinsTextMesh->SetText(Format(_coinsTemplate, coins));
    if (_multiplieCoinsTextMesh)
        _multiplieCoinsTextMesh->SetText(Format(_multiplieCoinsTemplate, addRewarded));
}

void VictoryUI::SpawnCoins(int coins, int rewarded) {
    IUIController* ui = Services::UI();
    CoinsUI* counter = ui ? ui->Get<CoinsUI>() : nullptr;
    if (!counter) return;
    float total = float(coins + rewarded);
    SpawnCoinsData data(1, 1, total, 5 * total, 0.4f, 1, true);
    if (coins > 0) counter->SpawnCoins(ScreenPosition(_coinsTextMesh.Get()), coins, data);
    if (rewarded > 0) counter->SpawnCoins(ScreenPosition(_multiplieCoinsTextMesh.Get()), rewarded, data);
}
