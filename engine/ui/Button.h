// Button: a Selectable that raises onClick when a press is let go over it (a press that
// slides off first does not click). onClick holds the calls written in the scene file;
// code adds listeners with onClick().AddListener(fn).
#pragma once

#include "engine/data/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button final : public Selectable, public IPointerClickHandler {
public:
    static constexpr const char* TypeName = "Button";
    void fields(engine::Fields& f);
    static void methods(engine::Methods<Button>& m);

    SceneEvent<>& onClick() { return _onClick; }
    /// Clicks from code (does nothing when not interactable).
    void Press();

    void OnPointerClick(PointerEventData& e) override;

private:
    SceneEvent<> _onClick;
};

}  // namespace engine::ui
