// KButton: a button whose click can be held back. With `ClickDelayInS` at 0 or below a click
// acts at once, as a plain button's does. Otherwise a click is delivered `ClickDelayInS` real
// seconds later (a press animation can play first), and clicks while one is pending are
// ignored, so a quick double tap acts once. Switching the button off drops a pending click.
#pragma once

#include "engine/core/Routine.h"
#include "engine/data/FieldsFwd.h"
#include "engine/data/SceneEvent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace Tavro::UI::Components {

class KButton final : public engine::ui::Selectable, public engine::ui::IPointerClickHandler {
public:
    static constexpr const char* TypeName = "KButton";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<KButton>& m);

    engine::SceneEvent<>& onClick() { return _onClick; }
    /// A click (from the pointer or from code).
    void Press();
    bool Pending() const { return _clicked; }
    void OnPointerClick(engine::ui::PointerEventData& e) override;

    float ClickDelayInS = 0;

private:
    void OnDisable() override;
    engine::Routine DeliverLater();

    engine::SceneEvent<> _onClick;
    bool _clicked = false;
};

}  // namespace Tavro::UI::Components
