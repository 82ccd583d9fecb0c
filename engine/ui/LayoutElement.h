// Layout sizes. ILayoutElement is what a component tells layout groups and size fitters
// about the size it would like (min, preferred, flexible per axis; negative: no opinion);
// LayoutElement is the component that overrides those sizes by hand (or takes an object
// out of its group's layout).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class RectTransform;

struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    virtual float LayoutMin(int /*axis*/) const { return -1; }
    virtual float LayoutPreferred(int /*axis*/) const { return -1; }
    virtual float LayoutFlexible(int /*axis*/) const { return -1; }
    /// Higher priority wins where several components give a size.
    virtual int layoutPriority() const { return 0; }
};

class LayoutElement final : public Component, public ILayoutElement {
public:
    static constexpr const char* TypeName = "LayoutElement";
    void fields(engine::Fields& f);

    bool ignoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool v) { _ignoreLayout = v; }
    void SetMin(int axis, float v) { _min[axis & 1] = v; }
    void SetPreferred(int axis, float v) { _preferred[axis & 1] = v; }
    void SetFlexible(int axis, float v) { _flexible[axis & 1] = v; }

    float LayoutMin(int axis) const override { return _min[axis & 1]; }
    float LayoutPreferred(int axis) const override { return _preferred[axis & 1]; }
    float LayoutFlexible(int axis) const override { return _flexible[axis & 1]; }
    int layoutPriority() const override { return _priority; }

private:
    bool _ignoreLayout = false;
    float _min[2] = {-1, -1};
    float _preferred[2] = {-1, -1};
    float _flexible[2] = {-1, -1};
    int _priority = 1;
};

/// The sizes layout reads from all of an object's components.
namespace LayoutUtility {
float GetMinSize(const RectTransform& rt, int axis);
float GetPreferredSize(const RectTransform& rt, int axis);
float GetFlexibleSize(const RectTransform& rt, int axis);
/// True when the object takes part in its parent's layout group.
bool TakesPartInLayout(const RectTransform& rt);
}  // namespace LayoutUtility

}  // namespace engine::ui
