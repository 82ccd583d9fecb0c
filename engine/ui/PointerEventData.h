// PointerEventData: what the event system tells handlers about one pointer (a finger or
// the mouse) at one event: where it is, how far it moved, where it was pressed, and the
// objects it is over, pressing and dragging. Positions are screen pixels, origin bottom left.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldsFwd.h"

namespace engine::ui {

class Graphic;

/// One thing a pointer ray hit, topmost first in a list of them.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Graphic* graphic = nullptr;
    Vec2 screenPosition{0, 0};
    int sortingOrder = 0;
    int depth = 0;  // draw order within its canvas (higher is on top)
    bool isValid() const { return gameObject.Get() != nullptr; }
};

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    float clickTime = 0;
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    /// A handler may mark the event used; the caller decides what that means.
    bool used = false;

    Ref<GameObject> pointerEnter;     // what the pointer is over
    Ref<GameObject> pointerPress;     // what took the press (a down or click handler)
    Ref<GameObject> rawPointerPress;  // what the press hit, handler or not
    Ref<GameObject> pointerDrag;      // what receives the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    /// The fields a scene file may give as a constant argument.
    void fields(engine::Fields& f);
    void Use() { used = true; }
};

}  // namespace engine::ui
