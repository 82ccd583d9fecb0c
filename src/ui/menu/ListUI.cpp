/*
 * Makes lists of buttons by copying a template under the template's own parent. InitList clears
 * the old copies, adds numbered ones and reports presses through OnSelected; the static helpers
 * also serve lists that supply their own click action.
 */
#include "src/ui/menu/ListUI.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/data/SceneFile.h"
#include "engine/ui/Text.h"

// Starts at child 1, so the template must be the first child or it would be destroyed itself.
void ListUI::ClearCopies(engine::GameObject& templateButton) {
    engine::Transform* parent = templateButton.transform().parent();
    if (!parent) return;
    for (std::size_t i = 1; i < parent->childCount(); ++i) engine::Object::Destroy(&parent->GetChild(i)->gameObject());
}

// Returns null when the copy fails or has no Button; in the second case the labelled copy still
// stays in the list.
engine::ui::Button* ListUI::AddCopy(engine::GameObject& templateButton, const std::string& label,
                                    std::function<void()> onClick) {
    engine::GameObject* copy = engine::Instantiate(templateButton, templateButton.transform().parent());
    if (!copy) return nullptr;
    copy->name = label;
    copy->SetActive(true);
    if (auto* text = copy->GetComponentInChildren<engine::ui::Text>(true)) text->SetText(label);
    auto* button = copy->GetComponent<engine::ui::Button>();
    if (button && onClick) button->onClick().AddListener(std::move(onClick));
    return button;
}

void ListUI::InitList(engine::GameObject& templateButton, int index, int count, const Callback& callback) {
    ClearCopies(templateButton);
    engine::Ref<ListUI> self(this);
    for (int k = 0; k < count; ++k) {
        // With index 5 and count 3 the copies raise 5, 6 and 7 and are labelled 6, 7 and 8.
        const int at = index + k;
        engine::ui::Button* button = AddCopy(templateButton, std::to_string(at + 1), {});
        if (!button) continue;
        engine::Ref<engine::ui::Button> ref(button);
        button->onClick().AddListener([self, at, ref] {
            if (self && ref) self->OnButtonClick(at, *ref);
        });
        if (callback) callback(at, *button);
    }
    // Hidden last; AddCopy activates each copy, so a hidden template can serve the next InitList
    // as well.
    templateButton.SetActive(false);
}

void ListUI::OnButtonClick(int index, engine::ui::Button&) { OnSelected.Raise(index); }
