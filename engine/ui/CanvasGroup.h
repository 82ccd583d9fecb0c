// CanvasGroup: settings for a whole subtree: an alpha that multiplies everything drawn
// under it, whether its selectables react (interactable) and whether it catches pointer
// rays at all (blocksRaycasts). Groups nest; ignoreParentGroups starts afresh.
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class CanvasGroup final : public Component {
public:
    static constexpr const char* TypeName = "CanvasGroup";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<CanvasGroup>& m);

    float alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = std::clamp(a, 0.0f, 1.0f); }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { _ignoreParentGroups = v; }

    /// Whether every enabled group above `object` (itself included) lets it be interacted with.
    static bool AllowsInteraction(const GameObject& object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine::ui
