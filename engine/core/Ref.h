// Ref<T>: a weak handle to a scene object or component. It reads as null once the
// object is destroyed, so code may keep it across frames without dangling.
#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _ptr(other.Raw()), _life(other.Token()) {}

    void Reset(T* p = nullptr) {
        _ptr = p;
        if (p) {
            // Anything that can be referenced is an Object (or an interface of one).
            auto* obj = dynamic_cast<const Object*>(p);
            _life = obj ? obj->Life() : nullptr;
            if (!obj) _ptr = nullptr;
        } else {
            _life.reset();
        }
    }

    /// The object, or null once it has been destroyed.
    T* Get() const { return (_life && _life->alive) ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    /// Raw pointer and token, for conversions; do not dereference without checking.
    T* Raw() const { return _ptr; }
    const std::shared_ptr<LifeToken>& Token() const { return _life; }

    template <class U>
    bool operator==(const Ref<U>& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* _ptr = nullptr;
    std::shared_ptr<LifeToken> _life;
};

}  // namespace engine
