/*
 * Fills in one box's label and switches its look between plain, chosen and faded. The row that
 * owns the boxes decides which look applies.
 */
#include "src/ui/MultiplierImageUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldCodecs.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/Format.h"

void MultiplierImageUI::Awake() {
    // The formatted text replaces the pattern, so a later change of Multiplier does not reach the
    // label.
    if (_text) _text->SetText(Format(_text->text(), Multiplier));
}

void MultiplierImageUI::SetSelected(bool selected) {
    auto* group = GetComponent<engine::ui::CanvasGroup>();
    if (group) group->SetAlpha(selected ? 1.0f : 0.45f);
    float s = selected ? 1.15f : 1.0f;
    transform().SetLocalScale({s, s, 1});
}

// Not the same as SetSelected(false), which fades the box to 0.45.
void MultiplierImageUI::SetDefault() {
    if (auto* group = GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(1);
    transform().SetLocalScale({1, 1, 1});
}

void MultiplierImageUI::fields(engine::Fields& f) { f("Multiplier", Multiplier)("_text", _text); }
