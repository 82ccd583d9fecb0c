// Graphic: the base of everything a canvas draws (Image, RawImage, Text, UILineRenderer).
// It has a colour, may be hit by pointer rays (raycastTarget), and takes a tint from the
// Selectable that uses it as its target (pressed buttons darken through it).
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldsFwd.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

class Graphic : public Component {
public:
    static constexpr const char* TypeName = "Graphic";
    void fields(engine::Fields& f);

    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    /// One channel (0 r, 1 g, 2 b, 3 a) of the colour, for animation.
    void SetColorChannel(int channel, float value);
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }
    /// The colour a selectable's transition multiplies in (white when none).
    const Color& tint() const { return _tint; }
    void SetTint(const Color& c) { _tint = c; }
    /// Colour × tint × the painter's alpha: what is drawn.
    Color DrawColor(const UiPainter& p) const;

    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }

    /// Draws into the painter's list.
    virtual void Paint(UiPainter& painter) = 0;
    /// Whether a screen point hits this graphic (its rectangle by default).
    virtual bool Raycast(const Vec2& screenPoint) const;

private:
    Color _color{1, 1, 1, 1};
    Color _tint{1, 1, 1, 1};
    bool _raycastTarget = true;
};

}  // namespace engine::ui
