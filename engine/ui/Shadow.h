// Shadow: draws the object's graphics once more behind themselves, moved by
// effectDistance canvas units and in effectColor (its alpha times the graphic's): the soft
// shadow under titles and numbers.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Shadow final : public Component {
public:
    static constexpr const char* TypeName = "Shadow";
    void fields(engine::Fields& f);

    const Color& effectColor() const { return _color; }
    void SetEffectColor(const Color& c) { _color = c; }
    const Vec2& effectDistance() const { return _distance; }
    void SetEffectDistance(const Vec2& d) { _distance = d; }

private:
    Color _color = Color::Hex(0x3A3A48, 0.35f);
    Vec2 _distance{0, -8};
};

}  // namespace engine::ui
