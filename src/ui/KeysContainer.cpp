/*
 * Runs the keys bar as one routine: clear the old icons, spawn the held ones, fade in, spawn the
 * new ones, hold, fade out. A new show stops the routine under way and starts over, so two shows
 * never fight over the opacity or the row. The icons are copies of the inactive template `_item`,
 * placed under its parent.
 */
#include "src/ui/KeysContainer.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/data/SceneFile.h"

// Looked up among the parents on first use and then cached. Alpha() reads the cache alone, so it
// reports 0 until a group has been found here or set through the fields.
engine::ui::CanvasGroup* KeysContainer::Group() {
    if (!_canvasGroup) _canvasGroup = gameObject().GetComponentInParent<engine::ui::CanvasGroup>();
    return _canvasGroup.Get();
}

float KeysContainer::Alpha() const {
    return _canvasGroup ? _canvasGroup->alpha() : 0.0f;
}

void KeysContainer::SetAlpha(float alpha) {
    engine::ui::CanvasGroup* group = Group();
    if (!group) return;
    group->SetAlpha(alpha);
    // A faded-out bar must not catch presses meant for the level below it.
    group->SetInteractable(group->alpha() > 0);
    group->SetBlocksRaycasts(group->alpha() > 0);
}

// Only the template is switched off here. Icons of an earlier show stay in the row, unseen at
// opacity 0, until the next Run destroys them.
void KeysContainer::Hide() {
    SetAlpha(0);
    if (_item) _item->SetActive(false);
}

int KeysContainer::IconCount() const {
    if (!_item || !_item->transform().parent()) return 0;
    int n = 0;
    for (engine::Transform* child : _item->transform().parent()->children())
        if (&child->gameObject() != _item.Get() && child->gameObject().IsAlive()) ++n;
    return n;
}

// With start 2 and count 1, two still icons fade in over 0.25 s, the third pops in, and after 2 s
// the bar fades for 1 s, going by the default times.
void KeysContainer::Show(int start, int count) {
    StopRoutine(_show);
    _show.Reset();
    if (!gameObject().activeInHierarchy()) return;  // a hidden HUD shows no keys
    _show = StartRoutine(Run(start, count));
}

engine::Routine KeysContainer::Run(int start, int count) {
    if (_item && _item->transform().parent()) {
        // Collected first, so the child list is not walked while its objects are being destroyed.
        std::vector<engine::GameObject*> old;
        for (engine::Transform* child : _item->transform().parent()->children())
            if (&child->gameObject() != _item.Get()) old.push_back(&child->gameObject());
        for (engine::GameObject* g : old) engine::Object::Destroy(g);
    }
    co_await engine::EndOfFrame();  // the old icons are gone before the new ones are laid out
    Spawn(start, "Normal");
    co_await Fade(0, 1, _fadeInTime);
    Spawn(count, "Show");
    co_await engine::GameSeconds(_holdTime);
    co_await Fade(1, 0, _fadeOutTime);
}

// Clamping the fraction keeps a long last frame from overshooting. A duration of zero skips the
// loop, and with it the division, and lands on `to` at once.
engine::Routine KeysContainer::Fade(float from, float to, float seconds) {
    float t = 0;
    SetAlpha(from);
    while (t < seconds) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        SetAlpha(from + (to - from) * std::min(t / seconds, 1.0f));
    }
    SetAlpha(to);
}

void KeysContainer::Spawn(int n, const char* trigger) {
    if (!_item) return;
    engine::Transform* row = _item->transform().parent();
    for (int i = 0; i < n; ++i) {
        engine::GameObject* icon = engine::Instantiate(*_item, row);
        if (!icon) return;
        icon->name = _item->name + " " + std::to_string(i);
        // The template is inactive, so its copy has to be switched on.
        icon->SetActive(true);
        if (auto* animator = icon->GetComponent<engine::Animator>()) {
            animator->SetTrigger(trigger);
        } else if (std::string(trigger) == "Show") {
            engine::Tween::LocalScale(*this, icon->transform(), {0, 0, 1}, {1, 1, 1}, 0.3f,
                                      {.ease = engine::Ease::OutBack});
        }
    }
}

void KeysContainer::fields(engine::Fields& f) {
    f("_item", _item)("_canvasGroup", _canvasGroup);
    f("_fadeInTime", _fadeInTime)("_holdTime", _holdTime)("_fadeOutTime", _fadeOutTime);
}
