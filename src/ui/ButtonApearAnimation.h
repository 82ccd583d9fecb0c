// ButtonApearAnimation: fades a button in a while after it is shown (the decline buttons
// of the end screens), so the player sees the paid offer first. Each enabling restarts
// the wait from a transparent, unclickable button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

class ButtonApearAnimation final : public engine::Component {
public:
    static constexpr const char* TypeName = "ButtonApearAnimation";
    void fields(engine::Fields&) {}

private:
    void Awake() override;
    void OnEnable() override;
    engine::Routine Appear();

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
};
