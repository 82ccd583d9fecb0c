// UiSystem: the walk over canvas trees that draws them and answers pointer rays, the
// layout pass, and the hooks into the renderer and Input.
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <optional>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"

namespace engine::ui {

namespace {

/// What the groups, masks and buttons above a node say about it.
struct WalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  // screen pixels
    Vec2 offset{0, 0};         // pixels
};

/// Applies the node's own canvas groups to the state.
void ApplyGroups(const GameObject& g, WalkState& s) {
    for (auto& c : g.components()) {
        auto* group = engine::detail::CastComponent<CanvasGroup>(c.get());
        if (!group || !group->IsAlive() || !group->enabled()) continue;
        if (group->ignoreParentGroups()) {
            s.alpha = group->alpha();
            s.blocksRaycasts = group->blocksRaycasts();
        } else {
            s.alpha *= group->alpha();
            s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts();
        }
    }
}

/// The clip the node puts on its children: a mask, or a scroll rect's viewport.
std::optional<Rect> ChildClip(const GameObject& g, const RectTransform& rt) {
    if (auto* m = g.GetComponent<RectMask2D>(); m && m->enabled()) return rt.WorldRect();
    if (auto* m = g.GetComponent<Mask>(); m && m->enabled()) return rt.WorldRect();
    if (auto* s = g.GetComponent<ScrollRect>(); s && s->enabled())
        if (RectTransform* v = s->viewRect(); v == &rt) return rt.WorldRect();
    // A viewport given to a scroll rect above clips as well.
    if (const GameObject* p = g.Parent())
        if (auto* s = p->GetComponent<ScrollRect>(); s && s->enabled() && s->viewRect() == &rt)
            return rt.WorldRect();
    return std::nullopt;
}

/// Walks an object known to be active in the hierarchy, and its active children.
template <class OnGraphic>
void WalkActive(GameObject& g, WalkState s, UiDrawList* list, OnGraphic&& onGraphic) {
    auto* rt = g.GetComponent<RectTransform>();
    ApplyGroups(g, s);
    for (auto& c : g.components()) {
        auto* sel = engine::detail::CastComponent<Selectable>(c.get());
        if (!sel || !sel->IsAlive() || !sel->isActiveAndEnabled()) continue;
        s.alpha *= sel->CurrentAlpha();
        if (rt) s.offset.y -= sel->CurrentSink() * UiPainter::Scale(*rt);
    }
    bool showGraphic = true;
    if (auto* m = g.GetComponent<Mask>(); m && m->enabled()) showGraphic = m->showMaskGraphic();
    if (rt) {
        for (auto& c : g.components()) {
            auto* graphic = engine::detail::CastComponent<Graphic>(c.get());
            if (!graphic || !graphic->IsAlive() || !graphic->enabled()) continue;
            onGraphic(*graphic, s, showGraphic);
        }
    }
    std::optional<Rect> clip = rt ? ChildClip(g, *rt) : std::nullopt;
    WalkState child = s;
    if (clip) {
        Rect shifted{clip->x + s.offset.x, clip->y + s.offset.y, clip->width, clip->height};
        child.clip = s.clip ? s.clip->Intersect(shifted) : shifted;
        if (list) list->PushClip({child.clip->x, child.clip->y, child.clip->width, child.clip->height});
    }
    // A copy: a handler may re-parent while we walk.
    std::vector<Transform*> children = g.transform().children();
    for (Transform* t : children)
        if (t->IsAlive() && t->gameObject().activeSelf()) WalkActive(t->gameObject(), child, list, onGraphic);
    if (clip && list) list->PopClip();
}

template <class OnGraphic>
void Walk(GameObject& g, WalkState s, UiDrawList* list, OnGraphic&& onGraphic) {
    if (g.activeInHierarchy()) WalkActive(g, s, list, onGraphic);
}

void LayoutAxis(RectTransform& rt, int axis, const std::unordered_set<const GameObject*>& bearing) {
    GameObject& g = rt.gameObject();
    if (auto* f = g.GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Fit(axis);
    for (auto& c : g.components()) {
        auto* group = engine::detail::CastComponent<LayoutGroup>(c.get());
        if (group && group->IsAlive() && group->enabled()) group->Arrange(axis);
    }
    for (Transform* t : rt.transform().children()) {
        // The parent is active, so the child's own flag decides.
        if (!t->IsAlive() || !t->gameObject().activeSelf()) continue;
        if (!bearing.count(&t->gameObject())) continue;  // nothing below arranges anything
        if (auto* c = t->gameObject().GetComponent<RectTransform>()) LayoutAxis(*c, axis, bearing);
    }
}

/// Places every active rectangle against its parent's, each rectangle computed once.
/// Inactive objects are skipped: a RectTransform catches up when it is enabled again.
/// Below the root canvas no object is a root canvas itself, so no canvas is looked for there.
void SyncTree(Transform& t, const Rect& parentRect, bool belowCanvas) {
    Rect own{};  // what children without a rectangle above them are placed in
    if (auto* rt = t.gameObject().GetComponent<RectTransform>())
        own = belowCanvas ? rt->PlaceBelowCanvas(parentRect) : rt->PlaceWithin(parentRect);
    for (Transform* c : t.children())
        if (c->IsAlive() && c->gameObject().activeSelf()) SyncTree(*c, own, true);
}

}  // namespace

UiSystem::UiSystem() {
    Input::SetOverUIQuery([](int finger) {
        UiSystem* ui = UiSystem::Current();
        if (!ui) return false;
        if (EventSystem* es = EventSystem::current()) return es->IsPointerOverGameObject(finger);
        return ui->IsOverUI(EventSystem::PointerScreenPosition(finger).value_or(Vec2(-1e9f)));
    });
}

UiSystem::~UiSystem() {
    RemovePass();
    Input::SetOverUIQuery(nullptr);
}

UiSystem* UiSystem::Current() {
    World* w = World::Current();
    return w ? w->FindOwnedSystem<UiSystem>() : nullptr;
}

void UiSystem::AddCanvas(Canvas* canvas) {
    RemoveCanvas(canvas);
    _canvases.push_back({Ref<Canvas>(canvas), _nextOrder++});
    InstallPass();
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    std::erase_if(_canvases, [&](const Entry& e) { return !e.canvas || e.canvas.Get() == canvas; });
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<const Entry*> live;
    for (const Entry& e : _canvases)
        if (Canvas* c = e.canvas.Get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) live.push_back(&e);
    std::stable_sort(live.begin(), live.end(), [](const Entry* a, const Entry* b) {
        int sa = a->canvas->sortingOrder(), sb = b->canvas->sortingOrder();
        return sa != sb ? sa < sb : a->order < b->order;
    });
    std::vector<Canvas*> out;
    for (const Entry* e : live) out.push_back(e->canvas.Get());
    return out;
}

void UiSystem::RefreshLayoutBearing() {
    World* w = World::Current();
    if (!w) return;
    if (w->ComponentsVersion() == _bearingComponentsVersion && Transform::HierarchyVersion() == _bearingHierarchyVersion)
        return;
    _bearingComponentsVersion = w->ComponentsVersion();
    _bearingHierarchyVersion = Transform::HierarchyVersion();
    _layoutBearing.clear();
    auto addWithAncestors = [&](Component* c) {
        for (const Transform* t = &c->transform(); t; t = t->parent())
            if (!_layoutBearing.insert(&t->gameObject()).second) break;  // its ancestors are in already
    };
    for (Component* c : engine::detail::ComponentsOfType<ContentSizeFitter>(*w)) addWithAncestors(c);
    for (Component* c : engine::detail::ComponentsOfType<LayoutGroup>(*w)) addWithAncestors(c);
}

void UiSystem::Layout() {
    RefreshLayoutBearing();
    for (Canvas* c : RootCanvases()) {
        c->PlaceOnScreen();
        auto* rt = c->GetComponent<RectTransform>();
        if (!rt) continue;
        LayoutAxis(*rt, 0, _layoutBearing);
        LayoutAxis(*rt, 1, _layoutBearing);
        SyncTree(c->transform(), Rect{}, false);
    }
}

void UiSystem::Paint(UiDrawList& list) {
    Layout();
    PaintAsLaidOut(list);
}

bool UiSystem::AnyCameraSpaceCanvas() const {
    for (const Entry& e : _canvases)
        if (Canvas* c = e.canvas.Get(); c && c->renderMode() == RenderMode::ScreenSpaceCamera) return true;
    return false;
}

void UiSystem::PaintAsLaidOut(UiDrawList& list, Layer layer) {
    for (Canvas* c : RootCanvases()) {
        const bool cameraSpace = c->renderMode() == RenderMode::ScreenSpaceCamera;
        if ((layer == Layer::Overlay && cameraSpace) || (layer == Layer::CameraSpace && !cameraSpace)) continue;
        Walk(c->gameObject(), WalkState{}, &list, [&](Graphic& graphic, const WalkState& s, bool show) {
            if (!show || s.alpha <= 0) return;
            if (auto* shadow = graphic.GetComponent<Shadow>(); shadow && shadow->enabled()) {
                float scale = graphic.rectTransform() ? UiPainter::Scale(*graphic.rectTransform()) : 1.0f;
                UiPainter under{list, s.alpha, s.offset + shadow->effectDistance() * scale,
                                shadow->effectColor()};
                graphic.Paint(under);
            }
            UiPainter painter{list, s.alpha, s.offset, std::nullopt};
            graphic.Paint(painter);
        });
    }
}

std::vector<RaycastResult> UiSystem::RaycastAll(const Vec2& screen) {
    Layout();
    std::vector<RaycastResult> hits;
    int depth = 0;
    for (Canvas* c : RootCanvases()) {
        int order = c->sortingOrder();
        Walk(c->gameObject(), WalkState{}, nullptr, [&](Graphic& graphic, const WalkState& s, bool) {
            ++depth;
            if (!graphic.raycastTarget() || !s.blocksRaycasts) return;
            if (s.clip && !s.clip->Contains(screen)) return;
            if (!graphic.Raycast(screen)) return;
            RaycastResult r;
            r.gameObject = &graphic.gameObject();
            r.graphic = &graphic;
            r.screenPosition = screen;
            r.sortingOrder = order;
            r.depth = depth;
            hits.push_back(r);
        });
    }
    std::reverse(hits.begin(), hits.end());  // the last drawn is on top
    return hits;
}

void UiSystem::InstallPass() {
    Renderer* r = Renderer::Current();
    if (r == _renderer && _passId) return;
    RemovePass();
    if (!r) return;
    _renderer = r;
    // The frame's own pass: this frame's Render has laid the canvases out already,
    // unless the renderer runs first.
    _passId = r->AddUiPass(
        [this](UiDrawList& list) {
            if (_laidOutFrame != Time::frameCount()) Layout();
            PaintAsLaidOut(list, AnyCameraSpaceCanvas() ? Layer::Overlay : Layer::All);
        },
        100);
    _cameraPassId = r->AddCameraUiPass([this](UiDrawList& list) {
        if (!AnyCameraSpaceCanvas()) return;
        if (_laidOutFrame != Time::frameCount()) Layout();
        PaintAsLaidOut(list, Layer::CameraSpace);
    });
}

void UiSystem::RemovePass() {
    // Only a renderer that still exists (the current one) can be told.
    if (_renderer && _passId && Renderer::Current() == _renderer) {
        _renderer->RemoveUiPass(_passId);
        _renderer->RemoveUiPass(_cameraPassId);
    }
    _renderer = nullptr;
    _passId = _cameraPassId = 0;
}

void UiSystem::Render() {
    // Laid out every frame, drawn or not, so that headless runs read the same positions.
    Layout();
    _laidOutFrame = Time::frameCount();
    InstallPass();
}

}  // namespace engine::ui
