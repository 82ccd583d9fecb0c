// EventSystem: pointer events to UI handlers.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/FieldCodecs.h"
#include "engine/input/Input.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

using namespace ExecuteEvents;

// Turns the frame's pointer events into calls on UI handlers, keeping one PointerState per finger
// between frames. Process updates position and delta, then passes a down to Press, a move to Move,
// and an up to Move and then Release. Press chooses the objects that own the press and the drag;
// Move and Release act on those choices, while EnterExit keeps the hovered chain in step. The
// static _current is the last system enabled.
void EventSystem::OnEnable() {
    if (_current && _current.Get() != this)
        Log::Warning("EventSystem '" + gameObject().name +
                     "': another event system is already running; this one takes over");
    _current = this;
}

void EventSystem::OnDisable() {
    // A system that has been taken over must not clear its successor.
    if (_current.Get() == this) _current = nullptr;
    for (auto& entry : _pointers) {
        PointerState& p = entry.second;
        // Hovered objects get their exit and a running drag its end before the states are dropped,
        // so handlers are not left halfway.
        EnterExit(p, nullptr);
        if (p.data.dragging)
            Execute<IEndDragHandler>(p.data.pointerDrag.Get(),
                                     [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
    }
    _pointers.clear();
}

std::optional<Vec2> EventSystem::PointerScreenPosition(int finger) {
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fingerId == finger) return t.position;
    }
    // Finger 0 falls back to the mouse when no touch has that id; another finger that is not down
    // has no position.
    if (finger == 0) return Input::mousePosition();
    return std::nullopt;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vec2& screen) {
    UiSystem* ui = UiSystem::Current();
    return ui ? ui->RaycastAll(screen) : std::vector<RaycastResult>{};
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    auto it = _pointers.find(pointerId);
    // A press this system has already handled answers for where it began.
    if (it != _pointers.end() && it->second.pressed) return it->second.pressedOnUi;
    auto pos = PointerScreenPosition(pointerId);
    return pos && !RaycastAll(*pos).empty();
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second.data;
}

GameObject* EventSystem::Hit(PointerState& p) {
    auto hits = RaycastAll(p.data.position);
    // RaycastAll lists the topmost first, so the front is what the pointer touches; with no hits
    // an empty result replaces the old one.
    p.data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    return p.data.pointerCurrentRaycast.gameObject.Get();
}

void EventSystem::Process() {
    // Once a frame: a test may call it before Update does.
    if (_processedFrame == Time::frameCount()) return;
    _processedFrame = Time::frameCount();
    std::vector<PointerEvent> events = Input::FedThisFrame();
    for (const PointerEvent& e : events) {
        // An existing state is kept, so a press carries over to later frames; the map also keeps
        // this reference valid when other fingers are added.
        auto [it, made] = _pointers.try_emplace(e.finger);
        PointerState& p = it->second;
        if (made) p.data.pointerId = e.finger;
        // Must come before the position is overwritten: from (10, 20) to (14, 25) gives (4, 5).
        p.data.delta = e.position - p.data.position;
        p.data.position = e.position;
        bool touch = e.finger != 0;
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                // The distance from wherever this pointer was last seen is not movement of the new
                // press.
                p.data.delta = {0, 0};
                Press(p);
                break;
            case PointerEvent::Kind::Move:
                Move(p, touch);
                break;
            case PointerEvent::Kind::Up:
                // Refreshes the raycast that Release reads and delivers the last stretch of a
                // drag.
                Move(p, touch);
                Release(p, touch);
                break;
        }
        if (!isActiveAndEnabled()) break;  // a handler switched the UI off
    }
}

// Compares the old and new parent chains and tells only the objects that differ: going from child
// B to child C of the same parent, B exits and C enters while the parent hears nothing. A null
// target gives an empty chain, so everything hovered exits.
void EventSystem::EnterExit(PointerState& p, GameObject* target) {
    std::vector<Ref<GameObject>> chain;
    for (const GameObject* g = target; g; g = g->Parent()) chain.emplace_back(const_cast<GameObject*>(g));
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* g) {
        return std::any_of(list.begin(), list.end(), [g](const Ref<GameObject>& r) { return r.Get() == g; });
    };
    std::vector<Ref<GameObject>> old = p.hovered;
    // Stored before the handlers run, so they already see the new state; the Refs are checked
    // again because a handler may destroy objects.
    p.hovered = chain;
    p.data.pointerEnter = target;
    for (auto& o : old)
        if (GameObject* g = o.Get(); g && !contains(chain, g))
            Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    // The chain is innermost first, so walking it backwards enters parents before children.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (GameObject* g = it->Get(); g && !contains(old, g))
            Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

void EventSystem::Press(PointerState& p) {
    PointerEventData& d = p.data;
    GameObject* hit = Hit(p);
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.eligibleForClick = true;
    d.dragging = false;
    // Reset before the handlers are called, so OnInitializePotentialDrag can turn the threshold
    // off for this press.
    d.useDragThreshold = true;
    d.used = false;
    p.pressed = true;
    p.pressedOnUi = hit != nullptr;
    EnterExit(p, hit);

    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // When nobody takes the down, the press belongs to the nearest click handler, so objects that
    // only handle clicks still work.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);
    float now = Time::unscaledTime();
    if (pressed && pressed == d.pointerPress.Get() && now - d.clickTime < 0.3f)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    // Looked up apart from the press, so a button and a scrolling parent can each hold their own
    // part.
    d.pointerDrag = GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = d.pointerDrag.Get())
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(PointerState& p, bool touch) {
    PointerEventData& d = p.data;
    GameObject* hit = Hit(p);
    // The mouse hovers without a press; a touch does so only while it is down.
    if (p.pressed || !touch) EnterExit(p, hit);
    if (!p.pressed) return;
    GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    if (!d.dragging) {
        float moved = glm::length(d.position - d.pressPosition);
        // With the default threshold of 10, moving by (6, 8) is a distance of exactly 10 and
        // starts the drag.
        if (!d.useDragThreshold || moved >= float(_dragThreshold)) {
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            // Set after OnBeginDrag, so that handler still sees dragging as false.
            d.dragging = true;
            // Another object took the drag: the press is over for the pressed one.
            if (d.pointerPress.Get() != drag) {
                Execute<IPointerUpHandler>(d.pointerPress.Get(),
                                           [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                d.eligibleForClick = false;
                // With no pressed object left, Release cannot turn this press into a click.
                d.pointerPress = nullptr;
                d.rawPointerPress = nullptr;
            }
        }
    }
    // The event that begins a drag also delivers its first OnDrag; an up without movement delivers
    // none.
    if (d.dragging && d.delta != Vec2(0, 0))
        Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& p, bool touch) {
    PointerEventData& d = p.data;
    GameObject* hit = d.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed = d.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
    // The click handler is looked up again under the release point and must be the pressed object.
    // A drop is considered only when there was no click.
    if (pressed && pressed == clickHandler && d.eligibleForClick) {
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (d.dragging) {
        ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    if (d.dragging)
        Execute<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Cleared last, since the up, click, drop and end-drag handlers all receive this data.
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    p.pressed = false;
    if (touch) EnterExit(p, nullptr);  // a lifted finger is over nothing
}

}  // namespace engine::ui

void engine::ui::EventSystem::fields(engine::Fields& f) { f("pixelDragThreshold", _dragThreshold); }
