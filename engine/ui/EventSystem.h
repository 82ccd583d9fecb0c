// EventSystem: turns the frame's pointer events (Input's fed events: the mouse as finger
// 0, touches) into UI events. Each event casts a ray into the canvases (topmost first)
// and the handlers up the hit object's parent chain receive: enter and exit as the
// pointer moves over objects, down and up, a click when the press is let go over the
// object that took it (sliding off cancels the click), and begin-drag, drag and end-drag
// once the pointer has moved pixelDragThreshold pixels (a drag taken by another object,
// such as a scroll rect behind a button, cancels the press). One per world; put it in
// the UI scene. It runs in Update.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class EventSystem final : public Component {
public:
    static constexpr const char* TypeName = "EventSystem";
    void fields(engine::Fields& f);

    /// The enabled event system of the running world, or null.
    static EventSystem* current() { return _current.Get(); }

    int pixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(int px) { _dragThreshold = px; }

    /// Whether the pointer (0: the mouse, else a touch's finger id) is over UI: while it
    /// is pressed, whether the press began on UI; otherwise what is under it now.
    bool IsPointerOverGameObject(int pointerId = 0);
    /// Everything under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(const Vec2& screen);
    /// The state of a pointer the system has seen (null before its first event).
    const PointerEventData* Pointer(int pointerId) const;

    /// Where Input has the finger now (0: the mouse), if anywhere.
    static std::optional<Vec2> PointerScreenPosition(int finger);

    /// Handles the frame's pointer events (Update calls it; tests may too).
    void Process();

private:
    struct PointerState {
        PointerEventData data;
        bool pressed = false;
        bool pressedOnUi = false;
        std::vector<Ref<GameObject>> hovered;  // the objects entered, innermost first
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Process(); }

    void Press(PointerState& p);
    void Move(PointerState& p, bool touch);
    void Release(PointerState& p, bool touch);
    void EnterExit(PointerState& p, GameObject* target);
    GameObject* Hit(PointerState& p);

    int _dragThreshold = 10;
    std::map<int, PointerState> _pointers;
    std::int64_t _processedFrame = -1;
    static inline Ref<EventSystem> _current;
};

}  // namespace engine::ui
