// RectTransform: the rectangle of a UI object, laid out against its parent's rectangle
// by anchors (fractions of the parent), a pivot (fraction of itself), an anchored
// position (pivot from the anchors' reference point) and a size delta (size beyond the
// anchors' span). It sits beside the object's Transform and keeps the Transform's local
// position in step, so that Transform positions of UI objects are screen pixels for
// root canvases (code may move a UI object through either).
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Canvas;

class RectTransform final : public Component {
public:
    static constexpr const char* TypeName = "RectTransform";
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    void fields(engine::Fields& f);

    const Vec2& anchorMin() const { return _anchorMin; }
    const Vec2& anchorMax() const { return _anchorMax; }
    const Vec2& pivot() const { return _pivot; }
    const Vec2& anchoredPosition() const;
    const Vec2& sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(const Vec2& v);
    void SetAnchorMax(const Vec2& v);
    /// Both anchors at once (a stretch when they differ).
    void SetAnchors(const Vec2& min, const Vec2& max);
    void SetPivot(const Vec2& v);
    void SetAnchoredPosition(const Vec2& v);
    void SetSizeDelta(const Vec2& v);
    /// Lower-left corner relative to the lower-left anchor; upper-right likewise.
    Vec2 offsetMin() const { return anchoredPosition() - _sizeDelta * _pivot; }
    Vec2 offsetMax() const { return anchoredPosition() + _sizeDelta * (Vec2(1) - _pivot); }
    void SetOffsetMin(const Vec2& v);
    void SetOffsetMax(const Vec2& v);

    /// This rectangle in its own local space (origin at the pivot), canvas units.
    Rect rect() const;
    /// Makes the size along `axis` equal to `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one parent edge, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Corners in world space (screen pixels under a root canvas): bottom left, top left,
    /// top right, bottom right.
    std::array<Vec3, 4> GetWorldCorners() const;
    /// The screen-aligned box around the world corners.
    Rect WorldRect() const;
    /// Whether a world (screen) point falls inside the rectangle, turns and scales included.
    bool ContainsWorldPoint(const Vec2& p) const;
    /// A world point in this rectangle's local space (origin at the pivot).
    Vec2 WorldToLocal(const Vec2& p) const;

    /// The parent's RectTransform, if any.
    RectTransform* parentRect() const;
    /// The canvas this object is drawn by (the nearest root canvas above), or null.
    Canvas* canvas() const;

    /// Writes the laid-out pivot position into the Transform's local position; when code
    /// has moved the Transform since the last write, the anchored position follows it.
    void SyncTransform();
    /// The layout walk's forms of rect() and SyncTransform(), given the parent's
    /// rectangle (computed once for all its children instead of once per question).
    Rect RectWithin(const Rect& parent) const;
    void SyncTransformWithin(const Rect& parent);
    /// SyncTransformWithin, then RectWithin, looking for the object's canvas once.
    Rect PlaceWithin(const Rect& parent);
    /// PlaceWithin for an object with a canvas above it, which is never a root canvas.
    Rect PlaceBelowCanvas(const Rect& parent);

private:
    void Awake() override { SyncTransform(); }
    // The layout walk skips inactive objects: catch up when one shows again.
    void OnEnable() override { SyncTransform(); }
    /// The canvas on this object when it is a root canvas (which sizes itself to the screen).
    Canvas* OwnRootCanvas() const;
    void WriteTransformWithin(const Rect& parent);  // SyncTransformWithin on an object without a root canvas
    /// Makes sure the root canvas sits on the screen before world positions are read.
    void PlaceCanvas() const;
    Rect ParentRectOrZero() const;
    Vec2 AnchorReference(const Rect& parent) const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    mutable Vec2 _anchoredPosition{0, 0};
    Vec2 _sizeDelta{100, 100};
    mutable bool _synced = false;
    mutable Vec2 _written{0, 0};
};

}  // namespace engine::ui
