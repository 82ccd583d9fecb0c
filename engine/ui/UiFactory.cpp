// Building UI objects from code.
#include "engine/ui/UiFactory.h"

#include "engine/core/Transform.h"

namespace engine::ui {

// Builds UI objects in two layers: the short overload creates the object in its parent's scene (or
// passes no scene when the parent is null), attaches it and adds the RectTransform last, so the
// component is born already under its parent. The long overload calls it, then applies the
// rectangle's settings.
RectTransform* CreateUiObject(const std::string& name, Transform* parent) {
    GameObject* g = GameObject::Create(name, parent ? parent->gameObject().scene() : nullptr);
    if (parent) g->transform().SetParent(parent, false);
    return g->AddComponent<RectTransform>();
}

RectTransform* CreateUiObject(const std::string& name, Transform* parent, const Vec2& anchorMin,
                              const Vec2& anchorMax, const Vec2& anchoredPosition, const Vec2& sizeDelta,
                              const Vec2& pivot) {
    RectTransform* rt = CreateUiObject(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition(anchoredPosition);
    return rt;
}

}  // namespace engine::ui
