// RectTransform: rectangle arithmetic and the link to the Transform.
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/data/FieldCodecs.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {
const Vec2 kNoParentSize{0, 0};
}

// Looks at the immediate parent only: a plain Transform in between gives null, and then the parent
// counts as a rectangle of zero size.
RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

// Walks all the way up and lets each canvas found replace the one before, so with nested canvases
// the topmost is returned.
Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

Rect RectTransform::ParentRectOrZero() const {
    if (RectTransform* p = parentRect()) return p->rect();
    return {0, 0, kNoParentSize.x, kNoParentSize.y};
}

// The point anchoredPosition is measured from, in the parent's local space. For a parent from -100
// to 100 with anchors 0.25 and 0.75, the anchors lie at -50 and 50; a pivot of 0.25 puts the
// reference at -25.
Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    Vec2 aMin = parent.min() + _anchorMin * parent.size();
    Vec2 aMax = parent.min() + _anchorMax * parent.size();
    return aMin + (aMax - aMin) * _pivot;
}

Canvas* RectTransform::OwnRootCanvas() const {
    auto* c = gameObject().GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}

Rect RectTransform::rect() const {
    // The empty parent is not used: RectWithin takes a root canvas's size from the canvas itself.
    if (OwnRootCanvas()) return RectWithin({});
    return RectWithin(ParentRectOrZero());
}

Rect RectTransform::RectWithin(const Rect& parent) const {
    Vec2 size;
    // Otherwise the anchors' span plus sizeDelta: a parent 200 wide, anchors 0 and 1 and a
    // sizeDelta of -20 give 180, and a pivot of 0.5 then puts x at -90.
    if (Canvas* c = OwnRootCanvas()) size = c->size();
    else size = parent.size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

const Vec2& RectTransform::anchoredPosition() const {
    // Adopt a move made through the Transform since the last write.
    if (_synced) {
        Vec3 lp = transform().localPosition();
        // An exact comparison works because _written holds the very numbers last put in the
        // Transform. If 50 was written and 60 is found, the anchored position grows by 10, and
        // _written moves too so that the 10 is added once.
        if (lp.x != _written.x || lp.y != _written.y) {
            _anchoredPosition += Vec2(lp.x, lp.y) - _written;
            _written = {lp.x, lp.y};
        }
    }
    return _anchoredPosition;
}

void RectTransform::SyncTransform() {
    if (OwnRootCanvas()) return;  // the canvas places itself
    SyncTransformWithin(ParentRectOrZero());
}

void RectTransform::SyncTransformWithin(const Rect& parent) {
    if (OwnRootCanvas()) return;  // the canvas places itself
    WriteTransformWithin(parent);
}

void RectTransform::WriteTransformWithin(const Rect& parent) {
    // Has to come before _written is replaced, or a move made through the Transform would be lost.
    Vec2 anchored = anchoredPosition();
    Vec2 target = AnchorReference(parent) + anchored;
    Vec3 lp = transform().localPosition();
    // Skips the write when nothing moved, and keeps the Transform's own z.
    if (lp.x != target.x || lp.y != target.y) transform().SetLocalPosition({target.x, target.y, lp.z});
    _written = target;
    _synced = true;
}

Rect RectTransform::PlaceWithin(const Rect& parent) {
    if (Canvas* c = OwnRootCanvas()) {
        const Vec2 size = c->size();  // the canvas places itself
        return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    }
    return PlaceBelowCanvas(parent);
}

// Does not look for a root canvas, so the caller must know that the object has none. The Transform
// is written first, then the rectangle is returned for use as the parent of the children.
Rect RectTransform::PlaceBelowCanvas(const Rect& parent) {
    WriteTransformWithin(parent);
    const Vec2 size = parent.size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetAnchorMin(const Vec2& v) {
    anchoredPosition();
    _anchorMin = v;
    SyncTransform();
}
void RectTransform::SetAnchorMax(const Vec2& v) {
    anchoredPosition();
    _anchorMax = v;
    SyncTransform();
}
void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    anchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    SyncTransform();
}
void RectTransform::SetPivot(const Vec2& v) {
    anchoredPosition();
    _pivot = v;
    SyncTransform();
}
void RectTransform::SetAnchoredPosition(const Vec2& v) {
    // Adopts a pending Transform move before the value is replaced. Otherwise SyncTransform would
    // add it on top: a pending 10 and a new value of 30 would end at 40.
    anchoredPosition();
    _anchoredPosition = v;
    SyncTransform();
}
void RectTransform::SetSizeDelta(const Vec2& v) {
    anchoredPosition();
    _sizeDelta = v;
    SyncTransform();
}

void RectTransform::SetOffsetMin(const Vec2& v) {
    Vec2 offset = v - offsetMin();
    Vec2 pos = anchoredPosition();
    _sizeDelta -= offset;
    _anchoredPosition = pos + offset * (Vec2(1) - _pivot);
    SyncTransform();
}

// The mirror case: the position shifts by the pivot's share of the growth, which keeps offsetMin
// unchanged.
void RectTransform::SetOffsetMax(const Vec2& v) {
    Vec2 offset = v - offsetMax();
    Vec2 pos = anchoredPosition();
    _sizeDelta += offset;
    _anchoredPosition = pos + offset * _pivot;
    SyncTransform();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = int(axis);
    Vec2 delta = _sizeDelta;
    // Takes off what the anchors already span: 250 wanted in a parent of 400 with a span of 0.5
    // leaves a delta of 50.
    delta[i] = size - ParentRectOrZero().size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float a = end ? 1.0f : 0.0f;
    Vec2 aMin = _anchorMin, aMax = _anchorMax, delta = _sizeDelta, pos = anchoredPosition();
    aMin[axis] = a;
    aMax[axis] = a;
    delta[axis] = size;
    // The pivot's distance from the edge, negative when measured from the top or right. Inset 10,
    // size 100 and pivot 0.5 give 60 from the left and -60 from the right.
    pos[axis] = end ? -inset - size * (1 - _pivot[axis]) : inset + size * _pivot[axis];
    _anchorMin = aMin;
    _anchorMax = aMax;
    _sizeDelta = delta;
    _anchoredPosition = pos;
    SyncTransform();
}

void RectTransform::PlaceCanvas() const {
    if (Canvas* c = canvas()) c->PlaceOnScreen();
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    // Although const, this can place the canvas; the corners below depend on where it sits.
    PlaceCanvas();
    Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.yMax(), 0}),
            t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.y, 0})};
}

Rect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::WorldToLocal(const Vec2& p) const {
    PlaceCanvas();
    // Uses this object's own world z, as a screen point brings none.
    Vec3 local = transform().InverseTransformPoint({p.x, p.y, transform().position().z});
    return {local.x, local.y};
}

bool RectTransform::ContainsWorldPoint(const Vec2& p) const {
    Vec2 local = WorldToLocal(p);
    // The point is taken into local space, so a turned rectangle can be tested as an upright one.
    return rect().Contains(local);
}

}  // namespace engine::ui

// Works on the members directly, without the setters, so the Transform is not touched here; Awake
// and OnEnable bring it in step.
void engine::ui::RectTransform::fields(engine::Fields& f) {
    f("anchorMin", _anchorMin)("anchorMax", _anchorMax)("pivot", _pivot);
    f("anchoredPosition", _anchoredPosition)("sizeDelta", _sizeDelta);
}
