// Mask: limits what its children draw, and where pointers hit them, to its rectangle
// (the box on screen: a rectangular clip, not the shape of its graphic). showMaskGraphic
// off hides its own graphic while it still clips.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Mask final : public Component {
public:
    static constexpr const char* TypeName = "Mask";
    void fields(engine::Fields& f);
    bool showMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool v) { _showMaskGraphic = v; }

private:
    bool _showMaskGraphic = true;
};

}  // namespace engine::ui
