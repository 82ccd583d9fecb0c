// Dropdown: the value, and the pop-up list built on demand.
#include "engine/ui/Dropdown.h"

#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace engine::ui {

// Keeps a chosen index inside the option list, mirrors its text into the caption and builds the
// pop-up when asked. Value changes pass through SetValueWithoutNotify, which clamps; replacing the
// options does so too, without raising the event. Show hangs the list and its items under a
// blocker on the canvas, so the blocker's reference doubles as the open state and Hide has one
// object to destroy.
void Dropdown::SetOptions(const std::vector<std::string>& texts) {
    _options.clear();
    for (const std::string& t : texts) _options.push_back({t});
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValueWithoutNotify(int v) {
    // With three options, 7 becomes 2 and -1 becomes 0. The empty list is handled apart because
    // clamp needs an upper bound no lower than 0.
    _value = _options.empty() ? 0 : std::clamp(v, 0, int(_options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    int before = _value;
    SetValueWithoutNotify(v);
    // Compared after clamping: with three options and value 2, SetValue(9) stays at 2 and raises
    // nothing.
    if (_value != before) _onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    // An empty list leaves _value at 0, which fails the range check and blanks the caption.
    if (Text* t = _captionText.Get())
        t->SetText(_value >= 0 && _value < int(_options.size()) ? _options[std::size_t(_value)].text : "");
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Show();
}

void Dropdown::Show() {
    if (IsExpanded() || _options.empty()) return;
    auto* self = GetComponent<RectTransform>();
    Canvas* canvas = self ? self->canvas() : nullptr;
    auto* root = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
    if (!root) return;

    // Over everything: a clear full-canvas blocker that closes the list when pressed.
    RectTransform* blocker =
        CreateUiObject("Dropdown Blocker", &root->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* shade = blocker->gameObject().AddComponent<Image>();
    shade->SetColor(Color(0, 0, 0, 0));
    // The listeners hold a Ref and test it when they run, as the dropdown may be gone by then.
    Ref<Dropdown> me(this);
    auto* close = blocker->gameObject().AddComponent<Button>();
    close->SetPressedSink(0);
    close->onClick().AddListener([me] {
        if (Dropdown* d = me.Get()) d->Hide();
    });
    _blocker = &blocker->gameObject();

    // The list under the control (above it when there is no room below).
    Rect rootRect = root->rect();
    auto corners = self->GetWorldCorners();
    Vec2 bottomLeft = root->WorldToLocal({corners[0].x, corners[0].y});
    Vec2 topLeft = root->WorldToLocal({corners[1].x, corners[1].y});
    float width = self->rect().width;
    const float pad = 12;
    float height = _itemHeight * float(_options.size()) + 2 * pad;
    // Three options at the default height need 132 * 3 + 24 = 420. With the control's bottom at
    // -600 and the canvas edge at -960, the list would reach -1020, so it opens above.
    bool below = bottomLeft.y - height >= rootRect.y;
    // The pivot is the list's corner that touches the control: top left when it hangs down, bottom
    // left when it stands on top.
    Vec2 pivot = below ? Vec2(0, 1) : Vec2(0, 0);
    Vec2 at = below ? bottomLeft : topLeft;
    RectTransform* list = CreateUiObject("Dropdown List", &blocker->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                         at, {width, height}, pivot);
    auto* panel = list->gameObject().AddComponent<Image>();
    panel->SetType(ImageType::Sliced);
    panel->SetColor(_listColor);
    panel->SetCornerRadius(32);
    _list = &list->gameObject();

    for (std::size_t i = 0; i < _options.size(); ++i) {
        // Rows run down from the list's top edge: at the default height the first starts at -12,
        // the second at -144. The width of -2 * pad leaves 12 units free on either side.
        float y = -pad - _itemHeight * float(i);
        RectTransform* item = CreateUiObject("Item " + std::to_string(i), &list->transform(), {0, 1}, {1, 1},
                                             {0, y}, {-2 * pad, _itemHeight}, {0.5f, 1});
        auto* back = item->gameObject().AddComponent<Image>();
        back->SetType(ImageType::Sliced);
        back->SetBottomBand(0);
        back->SetCornerRadius(24);
        back->SetColor(int(i) == _value ? Color::Hex(0xE8F6EC) : _listColor);
        auto* button = item->gameObject().AddComponent<Button>();
        button->SetPressedSink(0);
        int index = int(i);
        button->onClick().AddListener([me, index] {
            if (Dropdown* d = me.Get()) {
                d->SetValue(index);
                d->Hide();
            }
        });
        RectTransform* label = CreateUiObject("Text", &item->transform(), {0, 0}, {1, 1}, {0, 0}, {-48, 0});
        auto* text = label->gameObject().AddComponent<Text>();
        text->SetText(_options[i].text);
        text->SetFontSize(_fontSize);
        text->SetColor(_textColor);
        text->SetAlignment(TextAnchor::MiddleLeft);
        // Keeps the label out of raycasts, so the press lands on the row's image.
        text->SetRaycastTarget(false);
    }
}

void Dropdown::Hide() {
    if (GameObject* b = _blocker.Get()) Object::Destroy(b);
    // Clearing the reference makes IsExpanded false at once, whenever the destruction itself takes
    // place.
    _blocker = nullptr;
    _list = nullptr;
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The pop-up lives under the canvas, not under this object, so disabling the dropdown would
    // not take it away.
    Hide();
}

}  // namespace engine::ui

void engine::ui::Dropdown::OptionData::fields(engine::Fields& f) { f("text", text); }

void engine::ui::Dropdown::fields(engine::Fields& f) {
    Selectable::fields(f);
    f("options", _options)("value", _value)("captionText", _captionText)("onValueChanged",
                                                                         _onValueChanged);
    f("itemHeight", _itemHeight)("fontSize", _fontSize)("listColor", _listColor)("textColor", _textColor);
}

void engine::ui::Dropdown::methods(engine::Methods<Dropdown>& m) {
    m("SetValue", &Dropdown::SetValue);
    m("Show", &Dropdown::Show);
    m("Hide", &Dropdown::Hide);
}
