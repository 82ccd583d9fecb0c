// Toggle: an on/off Selectable; a click flips isOn, shows or hides its graphic (the
// check mark or "on" picture) and raises onValueChanged with the new value.
#pragma once

#include "engine/data/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    static constexpr const char* TypeName = "Toggle";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<Toggle>& m);

    bool isOn() const { return _isOn; }
    /// Sets the value; raises onValueChanged when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    SceneEvent<bool>& onValueChanged() { return _onValueChanged; }
    void SetGraphic(Graphic* g) { _graphic = g; }

    void OnPointerClick(PointerEventData& e) override;

private:
    void Start() override { ShowState(); }
    void ShowState();

    bool _isOn = true;
    Ref<Graphic> _graphic;
    SceneEvent<bool> _onValueChanged;
};

}  // namespace engine::ui
