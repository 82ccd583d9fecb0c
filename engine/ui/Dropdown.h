// Dropdown: a Selectable showing the chosen option in its caption; a click opens a
// simple list of the options over everything (under the root canvas, with a blocker
// that closes it when the press lands elsewhere); picking one sets value and raises
// onValueChanged with its index.
#pragma once

#include <string>
#include <vector>

#include "engine/data/SceneEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    static constexpr const char* TypeName = "Dropdown";
    struct OptionData {
        std::string text;
        void fields(engine::Fields& f);
    };
    void fields(engine::Fields& f);
    static void methods(engine::Methods<Dropdown>& m);

    std::vector<OptionData>& options() { return _options; }
    void SetOptions(const std::vector<std::string>& texts);
    int value() const { return _value; }
    /// Chooses an option (clamped to the list); raises onValueChanged when it changes.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    SceneEvent<int>& onValueChanged() { return _onValueChanged; }
    void SetCaptionText(Text* t) { _captionText = t; }
    /// Writes the chosen option into the caption.
    void RefreshShownValue();

    /// Opens the list (no-op when open or not on a canvas); Hide closes it.
    void Show();
    void Hide();
    bool IsExpanded() const { return _blocker.Get() != nullptr; }
    /// The open list's object (null when closed), for tests and styling.
    GameObject* list() const { return _list.Get(); }

    void OnPointerClick(PointerEventData& e) override;

private:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

    std::vector<OptionData> _options;
    int _value = 0;
    Ref<Text> _captionText;
    SceneEvent<int> _onValueChanged;
    float _itemHeight = 132;
    int _fontSize = 44;
    Color _listColor = Color::Hex(0xFFFFFF);
    Color _textColor = Color::Hex(0x3A3A48);
    Ref<GameObject> _blocker;
    Ref<GameObject> _list;
};

}  // namespace engine::ui
