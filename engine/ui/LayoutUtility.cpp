// LayoutUtility: sizes from ILayoutElement components, highest priority first.
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::LayoutUtility {

namespace {
// Each component competes by layoutPriority, and among equal priorities the larger value wins.
// With 80 at priority 0 and 50 and 60 at priority 1, the result is 60.
template <class F>
float Query(const RectTransform& rt, F&& get, float fallback) {
    float best = fallback;
    int bestPriority = -1000000;
    for (auto& c : rt.gameObject().components()) {
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        auto* e = engine::detail::CastComponent<ILayoutElement>(c.get());
        if (!e) continue;
        // Drops only the LayoutElement's own numbers; other layout components on the object still
        // count.
        if (auto* le = engine::detail::CastComponent<LayoutElement>(c.get()); le && le->ignoreLayout()) continue;
        float v = get(*e);
        // A negative value means no opinion, so it must not raise bestPriority and shut out lower
        // priorities. Zero is a real answer and can win.
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}
}  // namespace

float GetMinSize(const RectTransform& rt, int axis) {
    return Query(
        rt, [axis](const ILayoutElement& e) { return e.LayoutMin(axis); }, 0);
}
// Never less than the minimum: a preferred 60 with a minimum of 100 gives 100.
float GetPreferredSize(const RectTransform& rt, int axis) {
    float pref = Query(
        rt, [axis](const ILayoutElement& e) { return e.LayoutPreferred(axis); }, 0);
    return std::max(pref, GetMinSize(rt, axis));
}
float GetFlexibleSize(const RectTransform& rt, int axis) {
    return Query(
        rt, [axis](const ILayoutElement& e) { return e.LayoutFlexible(axis); }, 0);
}
bool TakesPartInLayout(const RectTransform& rt) {
    if (!rt.gameObject().activeInHierarchy()) return false;
    auto* le = rt.gameObject().GetComponent<LayoutElement>();
    // A disabled LayoutElement cannot take its object out of the layout.
    return !(le && le->enabled() && le->ignoreLayout());
}

}  // namespace engine::ui::LayoutUtility
