// CanvasGroup: interaction through nested groups.
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"

namespace engine::ui {

// Answers whether an object may be interacted with by walking from it up through its parents until
// some group settles the matter; with no deciding group the answer is yes.
bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* g = &object; g; g = g->Parent()) {
        for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            // A disabled group neither blocks nor ends the walk.
            if (!group->enabled()) continue;
            // Tested before ignoreParentGroups, so a group that is not interactable blocks even
            // when it ignores its parents.
            if (!group->_interactable) return false;
            if (group->_ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine::ui

void engine::ui::CanvasGroup::fields(engine::Fields& f) {
    f("alpha", _alpha)("interactable", _interactable)("blocksRaycasts", _blocksRaycasts);
    f("ignoreParentGroups", _ignoreParentGroups);
}

void engine::ui::CanvasGroup::methods(engine::Methods<CanvasGroup>& m) {
    m("SetAlpha", &CanvasGroup::SetAlpha);
    m("SetInteractable", &CanvasGroup::SetInteractable);
    m("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}
