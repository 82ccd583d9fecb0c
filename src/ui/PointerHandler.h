// PointerHandler: turns drags on a UI area into scroll notifications with inertia (the
// shop's turntable). While dragging each drag event raises its movement; once the drag
// ends the last speed dwindles towards zero over a couple of seconds, still raised
// every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

class PointerHandler final : public engine::Component,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IEndDragHandler {
public:
    static constexpr const char* TypeName = "PointerHandler";
    void fields(engine::Fields&) {}

    /// Raised with (−dx, dy) on each drag and with the inertia every frame after.
    engine::Event<engine::Vec2> OnScrollEvent;
    engine::Vec2 Velocity() const { return _velocity; }

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

private:
    void OnEnable() override { _velocity = {0, 0}; }
    void LateUpdate() override;

    bool _drag = false;
    engine::Vec2 _startPosition{0, 0}, _endPosition{0, 0}, _delta{0, 0}, _velocity{0, 0};
};
