// ButtonsDropdown: a fold-out group of debug buttons. Its button opens and closes it; the
// group's spacing and alpha follow curves over the opening, and it takes presses only
// while more than half visible. Disabled, it closes at once.
#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"

class ButtonsDropdown final : public engine::Component {
public:
    static constexpr const char* TypeName = "ButtonsDropdown";
    void fields(engine::Fields& f);

    void Toggle() { _isOpen = !_isOpen; }
    bool IsOpen() const { return _isOpen; }
    float Progress() const { return _t; }

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void Apply();

    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::VerticalLayoutGroup> _group;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    float _openSpacing = 20, _closeSpacing = -100;
    engine::Curve _spacingCurve = engine::Curve::Linear(0, 0, 1, 1);
    engine::Curve _alphaCurve = engine::Curve::Linear(0, 0, 1, 1);
    float _duration = 1;
    bool _isOpen = false;
    float _t = 0;
};
