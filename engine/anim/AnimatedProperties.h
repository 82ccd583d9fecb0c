// AnimatedProperties: how a clip's property name ("localPosition.x", "_Color.a") becomes a
// getter and a setter on one object. A small registry of binders by name prefix, so that
// layers above this one add their own properties without this layer knowing them.
//
// Built in:
//   localPosition.x/y/z, localEulerAngles.x/y/z, localScale.x/y/z   the Transform
//   active                                                          SetActive(value > 0.5)
//   anything else                                                   a named channel of the
//                                                                   object's AnimatedChannels
// A layer that owns a property registers a binder for its prefix once at start-up, e.g.
// the renderer for its colour:
//
//   engine::AnimatedProperties::Register("_Color.", [](engine::GameObject& g, const std::string& p)
//           -> std::optional<engine::PropertyAccess> {
//       auto* r = g.GetComponent<Renderer>();
//       if (!r) return std::nullopt;                  // falls back to a named channel
//       int i = p.back() == 'r' ? 0 : p.back() == 'g' ? 1 : p.back() == 'b' ? 2 : 3;
//       engine::Ref<Renderer> ref(r);
//       return engine::PropertyAccess{[ref, i] { return ref ? ref->color()[i] : 0.0f; },
//                                     [ref, i](float v) { if (ref) ref->SetColorChannel(i, v); }};
//   });
//
// The longest registered prefix that matches wins; a binder returning nullopt passes the
// property on to the named channels. Accessors must tolerate their object being destroyed.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

class GameObject;

/// Reads and writes one float of one object.
struct PropertyAccess {
    std::function<float()> get;
    std::function<void(float)> set;
};

using PropertyBinder =
    std::function<std::optional<PropertyAccess>(GameObject& target, const std::string& property)>;

class AnimatedProperties {
public:
    /// Makes `binder` handle every property whose name starts with `prefix` (an exact name
    /// works too); registering a prefix again replaces its binder.
    static void Register(const std::string& prefix, PropertyBinder binder);
    /// Access to `property` of `target`; never empty (unknown names become named channels).
    static PropertyAccess Bind(GameObject& target, const std::string& property);
};

}  // namespace engine
