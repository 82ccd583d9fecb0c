// Selectable: the base of controls a pointer presses (Button, Toggle, Dropdown). It
// tracks hover and press, shows its state by tinting its target graphic (normal,
// highlighted, pressed, disabled colours, faded over fadeDuration of real time), sinks
// its drawing by pressedSink canvas units while pressed, and reacts only when it and the
// canvas groups above it are interactable. The disabled colour's alpha fades the whole
// control (0.4: 40 % opacity).
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class Transition { None, ColorTint };
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.8f, 0.8f, 0.8f, 1};
    Color disabledColor{1, 1, 1, 0.4f};
    float colorMultiplier = 1;
    float fadeDuration = 0.08f;
    void fields(engine::Fields& f);
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    static constexpr const char* TypeName = "Selectable";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<Selectable>& m);

    bool interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    /// Interactable itself and under canvas groups that allow it.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* g) { _targetGraphic = g; }
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& c) { _colors = c; }
    void SetTransition(Transition t) { _transition = t; }
    float pressedSink() const { return _pressedSink; }
    void SetPressedSink(float units) { _pressedSink = units; }

    SelectionState currentState() const;
    /// How far the drawing is pushed down now, in canvas units.
    float CurrentSink() const { return currentState() == SelectionState::Pressed ? _pressedSink : 0; }
    /// Opacity the control's subtree is drawn with now (the state colour's alpha).
    float CurrentAlpha() const { return _transition == Transition::ColorTint ? _tint.a : 1; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool _pointerDown = false;
    bool _pointerInside = false;

private:
    Color TargetTint() const;
    void ApplyTint();

    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;
    float _pressedSink = 6;
    Color _tint{1, 1, 1, 1};
    Color _fadeFrom{1, 1, 1, 1}, _fadeTo{1, 1, 1, 1};
    float _fadeT = 1;
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::Transition> {
    static constexpr bool defined = true;
    static constexpr std::pair<ui::Transition, const char*> names[] = {
        {ui::Transition::None, "None"}, {ui::Transition::ColorTint, "ColorTint"}};
};
}  // namespace engine
