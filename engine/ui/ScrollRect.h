// ScrollRect: drags its content inside a viewport (itself unless one is given), which
// clips what it draws and what pointers hit. When let go the content keeps moving and
// slows down (inertia, decelerationRate: the share of speed left after one second), and
// springs back inside the bounds (Elastic, over about `elasticity` seconds) or stops at
// them (Clamped). The content is expected to be a child of the viewport.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/SceneEvent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    static constexpr const char* TypeName = "ScrollRect";
    void fields(engine::Fields& f);

    RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* c) { _content = c; }
    /// The clipping rectangle: the viewport, or this object.
    RectTransform* viewRect() const;
    void SetViewport(RectTransform* v) { _viewport = v; }
    void SetHorizontal(bool v) { _horizontal = v; }
    void SetVertical(bool v) { _vertical = v; }
    void SetMovementType(MovementType t) { _movementType = t; }
    void SetInertia(bool v) { _inertia = v; }
    void SetDecelerationRate(float r) { _decelerationRate = r; }
    void SetElasticity(float e) { _elasticity = e; }
    const Vec2& velocity() const { return _velocity; }
    void SetVelocity(const Vec2& v) { _velocity = v; }
    bool dragging() const { return _dragging; }
    /// Content position as 0..1 of the scrollable range (0: left / bottom).
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(const Vec2& p);
    /// Stops any motion.
    void StopMovement() { _velocity = {0, 0}; }
    SceneEvent<Vec2>& onValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    void LateUpdate() override;
    void OnDisable() override;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    /// How far the content must move to be back inside, if moved by `delta`.
    Vec2 CalculateOffset(const Vec2& delta) const;
    void SetContentPosition(Vec2 p);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    SceneEvent<Vec2> _onValueChanged;

    Vec2 _velocity{0, 0};
    bool _dragging = false;
    Vec2 _pointerStart{0, 0};
    Vec2 _contentStart{0, 0};
    Vec2 _prevPosition{0, 0};
};

}  // namespace engine::ui

namespace engine {
template <>
struct EnumNames<ui::MovementType> {
    static constexpr bool defined = true;
    static constexpr std::pair<ui::MovementType, const char*> names[] = {
        {ui::MovementType::Unrestricted, "Unrestricted"},
        {ui::MovementType::Elastic, "Elastic"},
        {ui::MovementType::Clamped, "Clamped"}};
};
}  // namespace engine
