// Chest: setting up, opening and showing the prize.
#include "src/bonus/Chest.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"

namespace Tavro::Engine {

void Chest::Awake() {
    if (_coinsBlock) _coinsBlock->SetActive(false);
    if (_itemBlock) _itemBlock->SetActive(false);
    if (_prizeLabel) _prizeLabel->SetActive(false);
}

void Chest::Setup(const ChestData& data) {
    _data = data;
    if (_data.Type == ChestType::Coins && _coinsLabel) _coinsLabel->SetText("+" + std::to_string(_data.Coins));
    _setuped = true;
}

// There is no guard against a second call here: ChestGame::TryOpen checks IsOpened() first, and
// because _opened is set before the delay, a second tap during the wait is refused. The result
// refers to the chest's own data, so a later Setup changes it.
const ChestData& Chest::Open(float showDelay) {
    _opened = true;
    if (_animator) _animator->SetTrigger("Open");
    StartRoutine(ShowPrize(showDelay));
    return _data;
}

engine::Routine Chest::ShowPrize(float delay) {
    co_await engine::RealSeconds(delay);
    engine::GameObject* prize = _data.Type == ChestType::Coins ? _coinsBlock.Get() : _itemBlock.Get();
    if (prize) {
        prize->SetActive(true);
        // The end value is the scale the prize has in the scene, read before the tween starts, so
        // it grows from 0.2 to its own size. Unscaled time keeps this going while the game's time
        // is stopped.
        engine::Tween::LocalScale(*this, prize->transform(), {0.2f, 0.2f, 0.2f}, prize->transform().localScale(),
                                  0.35f, {.ease = engine::Ease::OutBack, .unscaled = true});
    }
    if (_prizeLabel && _data.Type == ChestType::Coins) _prizeLabel->SetActive(true);
}

}  // namespace Tavro::Engine

void Tavro::Engine::Chest::fields(engine::Fields& f) {
    f("_animator", _animator)("_coinsBlock", _coinsBlock)("_itemBlock", _itemBlock);
    f("_coinsLabel", _coinsLabel)("_prizeLabel", _prizeLabel);
}
