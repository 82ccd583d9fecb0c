// RectMask2D: clips its children's drawing and pointer hits to its rectangle, with no
// graphic of its own needed.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class RectMask2D final : public Component {
public:
    static constexpr const char* TypeName = "RectMask2D";
    void fields(Fields&) {}
};

}  // namespace engine::ui
