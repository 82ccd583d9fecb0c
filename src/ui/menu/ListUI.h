// ListUI: a list of buttons made from a template (the first child of its parent): copy k
// is named and labelled index + k + 1 and raises OnSelected(index + k) when pressed.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class ListUI final : public engine::Component {
public:
    static constexpr const char* TypeName = "ListUI";

    engine::Event<int> OnSelected;

    using Callback = std::function<void(int index, engine::ui::Button& button)>;
    /// Replaces the template's siblings with `count` shown copies; `callback` sees each.
    void InitList(engine::GameObject& templateButton, int index, int count, const Callback& callback = {});
    void OnButtonClick(int index, engine::ui::Button& button);

    /// The shared part of the level lists: removes every sibling after the template.
    static void ClearCopies(engine::GameObject& templateButton);
    /// A shown copy of the template named and labelled `label`, pressing it calls `onClick`.
    static engine::ui::Button* AddCopy(engine::GameObject& templateButton, const std::string& label,
                                       std::function<void()> onClick);
};
