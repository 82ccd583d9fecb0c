/*
 * Follows one finger through the frame's events in order, from its press inside the rectangle to
 * its release.
 */
#include "src/platform/publisher/local/TapButton.h"

#include "engine/input/Input.h"

bool TapButton::Update(const engine::UiRect& rect) {
    bool clicked = false;
    for (const engine::PointerEvent& e : engine::Input::FedThisFrame()) {
        if (e.kind == engine::PointerEvent::Kind::Down) {
            if (_finger < 0 && rect.Contains(e.position)) _finger = e.finger;
        } else if (e.kind == engine::PointerEvent::Kind::Up && e.finger == _finger) {
            // The earlier value is kept, so a second tap released outside in the same frame does
            // not cancel a click.
            clicked = clicked || rect.Contains(e.position);
            _finger = -1;
        }
    }
    return clicked;
}
