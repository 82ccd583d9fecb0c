// The property registry and the built-in Transform, active and named-channel properties.
#include "engine/anim/AnimatedProperties.h"

#include <map>
#include <memory>

#include "engine/anim/AnimatedChannels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Turns a property name such as "localPosition.x" into a getter and setter bound to one object.
// Bind asks the binder with the longest matching prefix, and if there is none or it declines, the
// value goes to the object's AnimatedChannels. The built-in accessors check a Ref before each use,
// so a lost target reads as 0 and ignores writes. Rotations also pass through a memo shared by all
// transforms, which SetEuler fills and CurrentEuler reads.
int AxisOf(const std::string& property, std::size_t prefixLength) {
    if (property.size() != prefixLength + 1) return -1;
    char c = property.back();
    return c == 'x' ? 0 : c == 'y' ? 1 : c == 'z' ? 2 : -1;
}

// Euler angles read back from a rotation are folded (x into -90..90), so a clip turning x
// past 90 would flip. Each rotated transform remembers the angles it was last given and
// reuses them while its rotation is still the one they produced.
struct EulerMemo {
    // Tells a live transform from a later one at the same address; being weak, it does not keep
    // the token alive.
    std::weak_ptr<LifeToken> life;
    Quat set{1, 0, 0, 0};
    Vec3 angles{0, 0, 0};
};
std::map<const Transform*, EulerMemo>& Memos() {
    static std::map<const Transform*, EulerMemo> memos;
    return memos;
}
Vec3 CurrentEuler(const Transform& t) {
    auto& memos = Memos();
    auto it = memos.find(&t);
    // The memo counts only for the same living transform with an untouched rotation. After x =
    // 120, a write to y starts from (120, 0, 0) and not from an equal folded form such as (60,
    // 180, 180), where replacing y alone would turn the object elsewhere.
    if (it != memos.end() && !it->second.life.expired() && it->second.life.lock() == t.Life() &&
        it->second.set == t.localRotation())
        return it->second.angles;
    return t.localEulerAngles();
}
void SetEuler(Transform& t, const Vec3& angles) {
    t.SetLocalEulerAngles(angles);
    auto& memos = Memos();
    auto it = memos.find(&t);
    if (it == memos.end()) {  // a new transform: forget the destroyed ones first
        std::erase_if(memos, [](const auto& entry) { return entry.second.life.expired(); });
        it = memos.emplace(&t, EulerMemo{}).first;
    }
    // The rotation is read back after the set, so the exact comparison in CurrentEuler holds even
    // if the setter adjusts what it stores.
    it->second = EulerMemo{t.Life(), t.localRotation(), angles};
}

// A write to one axis reads the whole vector, replaces that component and sets it all, so the
// other axes keep their current values. prefixLength must equal the length of the registered
// prefix, dot included.
std::optional<PropertyAccess> BindVector(GameObject& g, const std::string& property, std::size_t prefixLength,
                                         Vec3 (*get)(const Transform&),
                                         void (*set)(Transform&, const Vec3&)) {
    int axis = AxisOf(property, prefixLength);
    if (axis < 0) return std::nullopt;
    Ref<Transform> ref(&g.transform());
    return PropertyAccess{[ref, axis, get] { return ref ? get(*ref)[axis] : 0.0f; },
                          [ref, axis, get, set](float v) {
                              if (!ref) return;
                              Vec3 value = get(*ref);
                              value[axis] = v;
                              set(*ref, value);
                          }};
}

struct Registry {
    std::map<std::string, PropertyBinder> binders;

    Registry() {
        binders["localPosition."] = [](GameObject& g, const std::string& p) {
            return BindVector(
                g, p, 14, [](const Transform& t) { return t.localPosition(); },
                [](Transform& t, const Vec3& v) { t.SetLocalPosition(v); });
        };
        binders["localScale."] = [](GameObject& g, const std::string& p) {
            return BindVector(
                g, p, 11, [](const Transform& t) { return t.localScale(); },
                [](Transform& t, const Vec3& v) { t.SetLocalScale(v); });
        };
        binders["localEulerAngles."] = [](GameObject& g, const std::string& p) {
            return BindVector(g, p, 17, CurrentEuler, SetEuler);
        };
        binders["active"] = [](GameObject& g, const std::string& p) -> std::optional<PropertyAccess> {
            // The prefix also matches longer names such as "activeX", which are declined here and
            // become channels.
            if (p != "active") return std::nullopt;
            Ref<GameObject> ref(&g);
            return PropertyAccess{[ref] { return ref && ref->activeSelf() ? 1.0f : 0.0f; },
                                  [ref](float v) {
                                      if (ref) ref->SetActive(v > 0.5f);
                                  }};
        };
    }
};

Registry& R() {
    static Registry r;
    return r;
}

PropertyAccess Channel(GameObject& g, const std::string& property) {
    AnimatedChannels* channels = g.GetComponent<AnimatedChannels>();
    if (!channels) channels = g.AddComponent<AnimatedChannels>();
    Ref<AnimatedChannels> ref(channels);
    return PropertyAccess{[ref, property] { return ref ? ref->Get(property) : 0.0f; },
                          [ref, property](float v) {
                              if (ref) ref->Set(property, v);
                          }};
}

}  // namespace

// Registering a prefix again replaces its binder, built-in ones included.
void AnimatedProperties::Register(const std::string& prefix, PropertyBinder binder) {
    R().binders[prefix] = std::move(binder);
}

PropertyAccess AnimatedProperties::Bind(GameObject& target, const std::string& property) {
    const PropertyBinder* best = nullptr;
    std::size_t bestLength = 0;
    // With "a." and "a.b." registered, "a.b.c" goes to the second whatever the map order.
    for (auto& [prefix, binder] : R().binders)
        if (property.compare(0, prefix.size(), prefix) == 0 && (!best || prefix.size() > bestLength)) {
            best = &binder;
            bestLength = prefix.size();
        }
    // A declined name, such as "localPosition.w", goes straight to a channel; shorter matching
    // prefixes are not tried.
    if (best)
        if (auto access = (*best)(target, property)) return *access;
    return Channel(target, property);
}

}  // namespace engine
