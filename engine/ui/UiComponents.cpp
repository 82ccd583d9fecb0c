// Registration of the UI layer's components and animatable properties.
#include "engine/ui/UiComponents.h"

#include "engine/anim/AnimatedProperties.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {

namespace {

using namespace ui;

// Only the last letter counts: "m_Color.g" gives 1. Any letter not listed, and an empty name,
// gives 3, the alpha channel.
int ChannelOf(const std::string& property) {
    char last = property.empty() ? 'a' : property.back();
    return last == 'r' || last == 'x' ? 0 : last == 'g' || last == 'y' ? 1 : last == 'b' ? 2 : 3;
}

// Gives no accessor when the object has no graphic. Otherwise the two closures hold a Ref and test
// it on each call, so with the graphic gone a read gives 0 and a write does nothing. The other
// binders below follow the same pattern.
std::optional<PropertyAccess> BindColor(GameObject& g, const std::string& p) {
    auto* graphic = g.GetComponent<Graphic>();
    if (!graphic) return std::nullopt;
    int i = ChannelOf(p);
    Ref<Graphic> ref(graphic);
    return PropertyAccess{[ref, i] {
                              if (!ref) return 0.0f;
                              const Color& c = ref->color();
                              return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a;
                          },
                          [ref, i](float v) {
                              // Writes one channel and leaves the others, so separate curves can
                              // drive red, green, blue and alpha.
                              if (ref) ref->SetColorChannel(i, v);
                          }};
}

// The property name is ignored, as a group has a single alpha.
std::optional<PropertyAccess> BindAlpha(GameObject& g, const std::string&) {
    auto* group = g.GetComponent<CanvasGroup>();
    if (!group) return std::nullopt;
    Ref<CanvasGroup> ref(group);
    return PropertyAccess{[ref] { return ref ? ref->alpha() : 0.0f; },
                          [ref](float v) {
                              if (ref) ref->SetAlpha(v);
                          }};
}

// Builds a binder for one of two vectors. The choice is captured by value because the binder is
// kept after this call returns.
PropertyBinder BindRectVector(bool anchored) {
    return [anchored](GameObject& g, const std::string& p) -> std::optional<PropertyAccess> {
        auto* rt = g.GetComponent<RectTransform>();
        if (!rt) return std::nullopt;
        // The mask keeps the index inside a Vec2: x gives 0, y gives 1, and the 2 or 3 that other
        // letters give fold back to 0 or 1.
        int i = ChannelOf(p) & 1;
        Ref<RectTransform> ref(rt);
        return PropertyAccess{[ref, i, anchored] {
                                  if (!ref) return 0.0f;
                                  return (anchored ? ref->anchoredPosition() : ref->sizeDelta())[i];
                              },
                              [ref, i, anchored](float v) {
                                  if (!ref) return;
                                  // The vector is read afresh at each write and only one axis
                                  // replaced, so curves for x and y on the same object do not undo
                                  // each other.
                                  Vec2 value = anchored ? ref->anchoredPosition() : ref->sizeDelta();
                                  value[i] = v;
                                  if (anchored)
                                      ref->SetAnchoredPosition(value);
                                  else
                                      ref->SetSizeDelta(value);
                              }};
    };
}

std::optional<PropertyAccess> BindFill(GameObject& g, const std::string&) {
    // ui:: is written out because the engine namespace has an Image of its own, the pixel picture
    // that sprite loading reads.
    auto* image = g.GetComponent<ui::Image>();
    if (!image) return std::nullopt;
    Ref<ui::Image> ref(image);
    return PropertyAccess{[ref] { return ref ? ref->fillAmount() : 0.0f; },
                          [ref](float v) {
                              if (ref) ref->SetFillAmount(v);
                          }};
}

}  // namespace

// Makes the component types known to the registry first, then ties animated property names to the
// binders above. A new UI component needs a line here to be registered with the rest.
void RegisterUiComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<RectTransform>();
    r.Register<Canvas>();
    r.Register<CanvasScaler>();
    r.Register<CanvasGroup>();
    r.Register<ui::Image>();
    r.Register<RawImage>();
    r.Register<Text>();
    r.Register<Selectable>();
    r.Register<Button>();
    r.Register<Toggle>();
    r.Register<Dropdown>();
    r.Register<ScrollRect>();
    r.Register<HorizontalLayoutGroup>();
    r.Register<VerticalLayoutGroup>();
    r.Register<GridLayoutGroup>();
    r.Register<ContentSizeFitter>();
    r.Register<LayoutElement>();
    r.Register<Mask>();
    r.Register<RectMask2D>();
    r.Register<UILineRenderer>();
    r.Register<Shadow>();
    r.Register<EventSystem>();
    r.Register<EventTrigger>();

    // Both spellings lead to the same binder. Names that end in a dot cover a group of channels,
    // and the letter after the dot is what ChannelOf reads.
    for (const char* prefix : {"color.", "m_Color."}) AnimatedProperties::Register(prefix, BindColor);
    // These are whole names without a channel letter, which is why BindAlpha does not look at the
    // name.
    for (const char* name : {"alpha", "m_Alpha"}) AnimatedProperties::Register(name, BindAlpha);
    for (const char* prefix : {"anchoredPosition.", "m_AnchoredPosition."})
        AnimatedProperties::Register(prefix, BindRectVector(true));
    for (const char* prefix : {"sizeDelta.", "m_SizeDelta."})
        AnimatedProperties::Register(prefix, BindRectVector(false));
    for (const char* name : {"fillAmount", "m_FillAmount"}) AnimatedProperties::Register(name, BindFill);
}

}  // namespace engine
