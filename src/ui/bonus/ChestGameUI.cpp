// ChestGameUI: the best-prize panel, the key icons and the first-visit hint.
#include "src/ui/bonus/ChestGameUI.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"
#include "src/core/storage/Storage.h"

using Tavro::Storage::Storage;

// The finger follows the stored flag both ways, so this call also hides it once OnChestOpened has
// cleared the flag.
void ChestGameUI::ShowHint() {
    if (_fingerObject) _fingerObject->SetActive(Storage::Data().FirstChestRoomOpen);
}

// Both overloads switch both blocks, so a skin prize replaces an earlier coin prize without the
// two showing together.
void ChestGameUI::SetBestPrize(const engine::Color& skinColour) {
    if (_prizeSkin) _prizeSkin->SetColor(skinColour);
    if (_prizeItemBlock) _prizeItemBlock->SetActive(true);
    if (_prizeCoinsBlock) _prizeCoinsBlock->SetActive(false);
}

void ChestGameUI::SetBestPrize(int coins) {
    if (_prizeCoinsText) _prizeCoinsText->SetText(std::to_string(coins));
    if (_prizeItemBlock) _prizeItemBlock->SetActive(false);
    if (_prizeCoinsBlock) _prizeCoinsBlock->SetActive(true);
}

// Icons are siblings of the template under one row. A destroyed icon may still be listed there,
// hence the IsAlive test.
int ChestGameUI::KeyIcons() const {
    if (!_keyItem || !_keyItem->transform().parent()) return 0;
    int n = 0;
    for (engine::Transform* child : _keyItem->transform().parent()->children())
        if (&child->gameObject() != _keyItem.Get() && child->gameObject().IsAlive()) ++n;
    return n;
}

// Rebuilds the row from nothing on each call. Everything in it except the template is destroyed,
// so the row must hold nothing but key icons.
void ChestGameUI::SetKeys(int count, bool showGlow) {
    if (!_keyItem) return;
    _keyItem->SetActive(false);
    engine::Transform* row = _keyItem->transform().parent();
    if (!row) return;
    // Gathered first, so that destroying icons cannot disturb the walk over the row's children.
    std::vector<engine::GameObject*> old;
    for (engine::Transform* child : row->children())
        if (&child->gameObject() != _keyItem.Get()) old.push_back(&child->gameObject());
    for (engine::GameObject* g : old) {
        g->SetActive(false);  // out of the row's layout at once
        engine::Object::Destroy(g);
    }
    // The row has room for a few keys; a hoard of keys (stored counters go up to a billion)
    // shows as a full row, never as a copy per key.
    constexpr int MAX_KEY_ICONS = 9;
    // A count of 12 gives 9 icons; zero or a negative count skips the loop and leaves the row
    // empty.
    count = std::min(count, MAX_KEY_ICONS);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* icon = engine::Instantiate(*_keyItem, row);
        if (!icon) return;
        icon->name = _keyItem->name + " " + std::to_string(i);
        icon->SetActive(true);
        auto* animator = icon->GetComponent<engine::Animator>();
        if (!animator) continue;
        if (!showGlow) {
            animator->SetTrigger("Normal");
            continue;
        }
        // The lambda captures nothing: its parameters live on in the routine, while captures would
        // die with the temporary lambda. At the default delay icon 0 pops at once and icon 3 after
        // 0.36 seconds. The Ref covers an icon destroyed during the wait.
        StartRoutine([](engine::Ref<engine::Animator> pop, float delay) -> engine::Routine {
            co_await engine::RealSeconds(delay);  // real time: the room runs while the game is slowed
            if (pop) pop->SetTrigger("Show");
        }(engine::Ref<engine::Animator>(animator), _showKeysDelay * float(i)));
    }
}

void ChestGameUI::OnChestOpened() {
    // Later chests stop here, so they cause no save. Passing this test also means _fingerObject is
    // set.
    if (!HintShown()) return;
    _fingerObject->SetActive(false);
    Storage::Data().FirstChestRoomOpen = false;
    Storage::Save();
}

void ChestGameUI::fields(engine::Fields& f) {
    f("NoThanksButton", NoThanksButton)("ContinueButton", ContinueButton)("GetKeysButton", GetKeysButton);
    f("HaveKeysBlock", HaveKeysBlock)("DontHaveKeysBlock", DontHaveKeysBlock);
    f("_prizeItemBlock", _prizeItemBlock)("_prizeCoinsBlock", _prizeCoinsBlock);
    f("_prizeCoinsText", _prizeCoinsText)("_prizeSkin", _prizeSkin)("_keyItem", _keyItem);
    f("_fingerObject", _fingerObject)("_showKeysDelay", _showKeysDelay);
}
