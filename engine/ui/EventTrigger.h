// EventTrigger: pointer events bound in the scene file. Each entry names an event and
// the calls it makes; a call may take the PointerEventData (position, delta,
// pressPosition, pointerId) as its argument:
//   {"type": "EventTrigger", "triggers": [
//      {"eventID": "PointerDown", "callback": [{"target": "aim", "component": "Aim", "method": "Begin"}]},
//      {"eventID": "Drag", "callback": [{"target": "aim", "component": "Aim", "method": "Move"}]}]}
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/data/SceneEvent.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag
};

class EventTrigger final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IDropHandler {
public:
    static constexpr const char* TypeName = "EventTrigger";
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        SceneEvent<PointerEventData> callback;
        void fields(engine::Fields& f);
    };
    void fields(engine::Fields& f);

    std::vector<Entry>& triggers() { return _triggers; }
    /// The entry for `type`, made when missing (for listeners added from code).
    SceneEvent<PointerEventData>& On(EventTriggerType type);

    void OnPointerEnter(PointerEventData& e) override { Raise(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Raise(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Raise(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Raise(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Raise(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Raise(EventTriggerType::Drop, e); }

private:
    void Raise(EventTriggerType type, PointerEventData& e);
    std::vector<Entry> _triggers;
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::EventTriggerType> {
    static constexpr bool defined = true;
    static constexpr std::pair<ui::EventTriggerType, const char*> names[] = {
        {ui::EventTriggerType::PointerEnter, "PointerEnter"},
        {ui::EventTriggerType::PointerExit, "PointerExit"},
        {ui::EventTriggerType::PointerDown, "PointerDown"},
        {ui::EventTriggerType::PointerUp, "PointerUp"},
        {ui::EventTriggerType::PointerClick, "PointerClick"},
        {ui::EventTriggerType::Drag, "Drag"},
        {ui::EventTriggerType::Drop, "Drop"},
        {ui::EventTriggerType::InitializePotentialDrag, "InitializePotentialDrag"},
        {ui::EventTriggerType::BeginDrag, "BeginDrag"},
        {ui::EventTriggerType::EndDrag, "EndDrag"}};
};
}  // namespace engine
